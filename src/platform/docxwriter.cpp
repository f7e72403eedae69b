// docxwriter
