// exportcommandos
