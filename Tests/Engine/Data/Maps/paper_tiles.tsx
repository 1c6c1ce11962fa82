<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.8" tiledversion="1.8.2" name="paper" tilewidth="16" tileheight="16" spacing="2" margin="3" tilecount="8" columns="4">
 <image source="paper_tiles.png" width="76" height="40"/>
 <tile id="2">
  <properties>
   <property name="kind" value="grass"/>
   <property name="hurts" type="bool" value="true"/>
   <property name="weight" type="float" value="2.5"/>
   <property name="score" type="int" value="7"/>
  </properties>
 </tile>
</tileset>
