// coordinatenwerkmap
