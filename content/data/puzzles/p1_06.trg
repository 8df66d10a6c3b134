<?xml version="1.0" encoding="utf-8"?>
<!-- The tile rotation after level 6 of the first case: a view of the lighthouse stairs in 3 rows of 3 tiles of 144 x 144. -->
<xui xmlns:vnr="urn:quillmoor">
	<texture id="tex_p1_06_bevel" uri="tiles/bevel_144x144.png"/>
	<texture id="tex_p1_06_hover" uri="tiles/hover_144x144.png"/>
	<vnr:tilerotgameobjects id="content" x="0" y="0" w="1024" h="620" rows="3" columns="3" ox="0" oy="0" issquare="true">
		<container id="tileparts" x="0" y="0" w="1024" h="620">
			<container id="objects" x="0" y="0" w="1024" h="620"/>
			<container id="overlays" x="0" y="0" w="1024" h="620">
				<image tex="tex_p1_06_bevel" x="0" y="0" w="144" h="144"/>
				<image tex="tex_p1_06_bevel" x="0" y="0" w="144" h="144"/>
				<image tex="tex_p1_06_bevel" x="0" y="0" w="144" h="144"/>
				<image tex="tex_p1_06_bevel" x="0" y="0" w="144" h="144"/>
				<image tex="tex_p1_06_bevel" x="0" y="0" w="144" h="144"/>
				<image tex="tex_p1_06_bevel" x="0" y="0" w="144" h="144"/>
				<image tex="tex_p1_06_bevel" x="0" y="0" w="144" h="144"/>
				<image tex="tex_p1_06_bevel" x="0" y="0" w="144" h="144"/>
				<image tex="tex_p1_06_bevel" x="0" y="0" w="144" h="144"/>
			</container>
			<image id="tile_select" tex="tex_p1_06_hover" x="0" y="0" w="144" h="144" flags="traverse"/>
		</container>
	</vnr:tilerotgameobjects>
</xui>
