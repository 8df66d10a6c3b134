<?xml version="1.0" encoding="utf-8"?>
<!-- The tile rotation after level 15 of the second case: a view of the harbourmaster's office at dusk in 6 rows of 6 tiles of 72 x 72. -->
<xui xmlns:vnr="urn:quillmoor">
	<texture id="tex_p2_15_bevel" uri="tiles/bevel_72x72.png"/>
	<texture id="tex_p2_15_hover" uri="tiles/hover_72x72.png"/>
	<vnr:tilerotgameobjects id="content" x="0" y="0" w="1024" h="620" rows="6" columns="6" ox="0" oy="0" issquare="true">
		<container id="tileparts" x="0" y="0" w="1024" h="620">
			<container id="objects" x="0" y="0" w="1024" h="620"/>
			<container id="overlays" x="0" y="0" w="1024" h="620">
				<image tex="tex_p2_15_bevel" x="0" y="0" w="72" h="72"/>
				<image tex="tex_p2_15_bevel" x="0" y="0" w="72" h="72"/>
				<image tex="tex_p2_15_bevel" x="0" y="0" w="72" h="72"/>
				<image tex="tex_p2_15_bevel" x="0" y="0" w="72" h="72"/>
				<image tex="tex_p2_15_bevel" x="0" y="0" w="72" h="72"/>
				<image tex="tex_p2_15_bevel" x="0" y="0" w="72" h="72"/>
				<image tex="tex_p2_15_bevel" x="0" y="0" w="72" h="72"/>
				<image tex="tex_p2_15_bevel" x="0" y="0" w="72" h="72"/>
				<image tex="tex_p2_15_bevel" x="0" y="0" w="72" h="72"/>
				<image tex="tex_p2_15_bevel" x="0" y="0" w="72" h="72"/>
				<image tex="tex_p2_15_bevel" x="0" y="0" w="72" h="72"/>
				<image tex="tex_p2_15_bevel" x="0" y="0" w="72" h="72"/>
				<image tex="tex_p2_15_bevel" x="0" y="0" w="72" h="72"/>
				<image tex="tex_p2_15_bevel" x="0" y="0" w="72" h="72"/>
				<image tex="tex_p2_15_bevel" x="0" y="0" w="72" h="72"/>
				<image tex="tex_p2_15_bevel" x="0" y="0" w="72" h="72"/>
				<image tex="tex_p2_15_bevel" x="0" y="0" w="72" h="72"/>
				<image tex="tex_p2_15_bevel" x="0" y="0" w="72" h="72"/>
				<image tex="tex_p2_15_bevel" x="0" y="0" w="72" h="72"/>
				<image tex="tex_p2_15_bevel" x="0" y="0" w="72" h="72"/>
				<image tex="tex_p2_15_bevel" x="0" y="0" w="72" h="72"/>
				<image tex="tex_p2_15_bevel" x="0" y="0" w="72" h="72"/>
				<image tex="tex_p2_15_bevel" x="0" y="0" w="72" h="72"/>
				<image tex="tex_p2_15_bevel" x="0" y="0" w="72" h="72"/>
				<image tex="tex_p2_15_bevel" x="0" y="0" w="72" h="72"/>
				<image tex="tex_p2_15_bevel" x="0" y="0" w="72" h="72"/>
				<image tex="tex_p2_15_bevel" x="0" y="0" w="72" h="72"/>
				<image tex="tex_p2_15_bevel" x="0" y="0" w="72" h="72"/>
				<image tex="tex_p2_15_bevel" x="0" y="0" w="72" h="72"/>
				<image tex="tex_p2_15_bevel" x="0" y="0" w="72" h="72"/>
				<image tex="tex_p2_15_bevel" x="0" y="0" w="72" h="72"/>
				<image tex="tex_p2_15_bevel" x="0" y="0" w="72" h="72"/>
				<image tex="tex_p2_15_bevel" x="0" y="0" w="72" h="72"/>
				<image tex="tex_p2_15_bevel" x="0" y="0" w="72" h="72"/>
				<image tex="tex_p2_15_bevel" x="0" y="0" w="72" h="72"/>
				<image tex="tex_p2_15_bevel" x="0" y="0" w="72" h="72"/>
			</container>
			<image id="tile_select" tex="tex_p2_15_hover" x="0" y="0" w="72" h="72" flags="traverse"/>
		</container>
	</vnr:tilerotgameobjects>
</xui>
