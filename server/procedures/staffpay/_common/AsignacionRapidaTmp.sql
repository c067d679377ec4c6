-- The session's temporary tables of the quick assignment: the batch numbers
-- issued to its windows, the driver whose services it listed last, and the
-- services ticked and the concepts to give staged under a batch until the save. Being the session's own, no other
-- session can read or clear them. Reads and sets nothing.
CREATE TEMP TABLE IF NOT EXISTS AsignacionRapida_Lotes (Id INTEGER PRIMARY KEY, Fecha DATETIME NOT NULL);
CREATE TEMP TABLE IF NOT EXISTS AsignacionRapida_Servicios_TMP (
    Lote INT NOT NULL, ServicioId INT NOT NULL, PRIMARY KEY (Lote, ServicioId));
CREATE TEMP TABLE IF NOT EXISTS AsignacionRapida_Tipos_TMP (
    Lote INT NOT NULL, ConceptoTipoID INT NOT NULL, PlantillaId INT, ValorHs DECIMAL(12,2) NOT NULL DEFAULT 0,
    ValorKms DECIMAL(12,2) NOT NULL DEFAULT 0, PRIMARY KEY (Lote, ConceptoTipoID));
CREATE TEMP TABLE IF NOT EXISTS AsignacionRapida_Conductor (Legajo INT);
