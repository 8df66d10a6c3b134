<?xml version="1.0" encoding="utf-8"?>
<!-- The puzzle after level 16 of the first case, in galley at dusk. -->
<xui xmlns:vnr="urn:quillmoor">
	<vnr:tilerotgameobjects id="content"/>
</xui>
