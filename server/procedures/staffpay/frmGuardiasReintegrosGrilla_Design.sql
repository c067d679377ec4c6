-- frmGuardiasReintegrosGrilla_Design(@Empresa)
-- The guard voucher board's switch of the company: pending settlements checked before a first print.
SELECT coalesce((SELECT CierraVueltaAjuste FROM ReintegrosOpciones WHERE Empresa = codigo(@Empresa)), '0') AS CierraVueltaAjuste;
