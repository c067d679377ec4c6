-- What the services just made from models take of their models' options:
-- the fixed seats held for agencies (the seats their seat map has) and the
-- closed sections (between stops of their journey). Reads @UltimoAnterior:
-- the services after it are the new ones. Sets nothing.
INSERT OR IGNORE INTO ServiciosButacas (ServicioId, Butaca, AgenciaStock)
SELECT s.ServicioId, CAST(f.Butaca AS INT), f.Agencia
  FROM Servicios s
  JOIN ModelosButacasFijas f ON f.Empresa = s.Empresa AND f.Modelo = s.Servicio AND f.Origen = ''
 WHERE s.ServicioId > @UltimoAnterior
   AND EXISTS (SELECT 1 FROM DistribucionesButacas d
                WHERE d.Empresa = s.Empresa AND d.Distribucion = s.Distribucion AND d.Color <> 255
                  AND trim(d.Texto) = f.Butaca);
SELECT NULL AS "@TramosModelo", NULL AS "@TramosEmpresa", NULL AS "@TramosDesde";
@include planning/_common/Modelos_Tramos_AServicios.sql;
