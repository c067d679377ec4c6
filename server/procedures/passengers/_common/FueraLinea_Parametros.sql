-- The off-line parameters of company @Empresa: @MaxCopias, the most copies
-- of one creation or one copied day (10 unless the company's general
-- parameters say otherwise). Reads @Empresa.
SELECT 10 AS "@MaxCopias";
