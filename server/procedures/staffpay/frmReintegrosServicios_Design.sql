-- frmReintegrosServicios_Design(@Empresa)
-- Whether the company closes trips (and deducts pending settlements at printing).
SELECT coalesce((SELECT CierraVueltaAjuste FROM ReintegrosOpciones WHERE Empresa = codigo(@Empresa)), '0') AS CierraVueltaAjuste;
