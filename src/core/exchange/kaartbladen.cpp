// kaartbladen
