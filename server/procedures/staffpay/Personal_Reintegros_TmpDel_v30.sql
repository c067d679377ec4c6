-- Personal_Reintegros_TmpDel_v30()
-- Starts a print batch: empties the session's vouchers to print and takes a new batch key.
@include staffpay/_comun/ValesImpresionTmp.sql;
DELETE FROM ValesImpresionTmp;
DELETE FROM ValesImpresionLoteTmp;
INSERT INTO PersonalReintegrosImpresiones (Usuario, Fecha) VALUES ('', getdate());
INSERT INTO ValesImpresionLoteTmp (Conexion) VALUES (last_insert_rowid());
