<?xml version="1.0" encoding="utf-8"?>
<!-- The tile rotation after level 25 of the first case: a view of the cottage in 4 rows of 4 tiles of 108 x 108. -->
<xui xmlns:vnr="urn:quillmoor">
	<texture id="tex_p1_25_bevel" uri="tiles/bevel_108x108.png"/>
	<texture id="tex_p1_25_hover" uri="tiles/hover_108x108.png"/>
	<vnr:tilerotgameobjects id="content" x="0" y="0" w="1024" h="620" rows="4" columns="4" ox="0" oy="0" issquare="true">
		<container id="tileparts" x="0" y="0" w="1024" h="620">
			<container id="objects" x="0" y="0" w="1024" h="620"/>
			<container id="overlays" x="0" y="0" w="1024" h="620">
				<image tex="tex_p1_25_bevel" x="0" y="0" w="108" h="108"/>
				<image tex="tex_p1_25_bevel" x="0" y="0" w="108" h="108"/>
				<image tex="tex_p1_25_bevel" x="0" y="0" w="108" h="108"/>
				<image tex="tex_p1_25_bevel" x="0" y="0" w="108" h="108"/>
				<image tex="tex_p1_25_bevel" x="0" y="0" w="108" h="108"/>
				<image tex="tex_p1_25_bevel" x="0" y="0" w="108" h="108"/>
				<image tex="tex_p1_25_bevel" x="0" y="0" w="108" h="108"/>
				<image tex="tex_p1_25_bevel" x="0" y="0" w="108" h="108"/>
				<image tex="tex_p1_25_bevel" x="0" y="0" w="108" h="108"/>
				<image tex="tex_p1_25_bevel" x="0" y="0" w="108" h="108"/>
				<image tex="tex_p1_25_bevel" x="0" y="0" w="108" h="108"/>
				<image tex="tex_p1_25_bevel" x="0" y="0" w="108" h="108"/>
				<image tex="tex_p1_25_bevel" x="0" y="0" w="108" h="108"/>
				<image tex="tex_p1_25_bevel" x="0" y="0" w="108" h="108"/>
				<image tex="tex_p1_25_bevel" x="0" y="0" w="108" h="108"/>
				<image tex="tex_p1_25_bevel" x="0" y="0" w="108" h="108"/>
			</container>
			<image id="tile_select" tex="tex_p1_25_hover" x="0" y="0" w="108" h="108" flags="traverse"/>
		</container>
	</vnr:tilerotgameobjects>
</xui>
