<?xml version="1.0" encoding="utf-8"?>
<!-- The puzzle after level 15 of the second case, in harbourmaster at dusk. -->
<xui xmlns:vnr="urn:quillmoor">
	<vnr:tilerotgameobjects id="content"/>
</xui>
