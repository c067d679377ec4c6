-- The session's road authorities ticked for a receipt type, until they are
-- applied. Made at its first use.
CREATE TEMP TABLE IF NOT EXISTS ComprobantesOrganismosTmp (ComprobanteId INT, OrganismoId INT, Usuario TEXT);
