-- The session's temporary table AgenciasEmpresasModelosTmp: the commission
-- marks of a model's agencies a save sends before the call that applies
-- them, in the order sent. Reads and sets nothing.
CREATE TEMP TABLE IF NOT EXISTS AgenciasEmpresasModelosTmp (
    Orden INTEGER PRIMARY KEY, Empresa TEXT, Agencia TEXT, Modelo TEXT, ValorAnt INT, Valor INT, Usuario TEXT);
