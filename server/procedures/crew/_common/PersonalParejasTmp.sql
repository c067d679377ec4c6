-- The session's temporary table PersonalParejasTmp, made at its first use.
CREATE TEMP TABLE IF NOT EXISTS PersonalParejasTmp (
    Orden INTEGER PRIMARY KEY, Empresa TEXT NOT NULL, Pareja INT NOT NULL, EmpresaLegajo TEXT NOT NULL,
    Legajo INT NOT NULL, Usuario TEXT);
