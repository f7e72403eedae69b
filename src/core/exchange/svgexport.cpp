// svgexport
