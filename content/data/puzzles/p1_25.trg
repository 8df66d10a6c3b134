<?xml version="1.0" encoding="utf-8"?>
<!-- The puzzle after level 25 of the first case, in cottage. -->
<xui xmlns:vnr="urn:quillmoor">
	<vnr:tilerotgameobjects id="content"/>
</xui>
