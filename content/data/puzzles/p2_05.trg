<?xml version="1.0" encoding="utf-8"?>
<!-- The puzzle after level 5 of the second case, in galley. -->
<xui xmlns:vnr="urn:quillmoor">
	<vnr:tilerotgameobjects id="content"/>
</xui>
