// afdrukken
