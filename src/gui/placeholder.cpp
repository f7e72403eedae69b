// Qt layer; widgets follow.
