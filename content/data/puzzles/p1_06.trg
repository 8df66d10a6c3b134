<?xml version="1.0" encoding="utf-8"?>
<!-- The puzzle after level 6 of the first case, in lighthousestairs. -->
<xui xmlns:vnr="urn:quillmoor">
	<vnr:tilerotgameobjects id="content"/>
</xui>
