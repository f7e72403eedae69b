// kmlexport
