-- Personal_Parejas_Baja_Tmp()
-- First call of the pairs batch: empties the session's pair rows.
CREATE TEMP TABLE IF NOT EXISTS PersonalParejasTmp (
    Orden INTEGER PRIMARY KEY, Empresa TEXT NOT NULL, Pareja INT NOT NULL, EmpresaLegajo TEXT NOT NULL,
    Legajo INT NOT NULL, Usuario TEXT);
DELETE FROM PersonalParejasTmp;
