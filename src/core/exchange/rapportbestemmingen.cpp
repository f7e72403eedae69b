// rapportbestemmingen
