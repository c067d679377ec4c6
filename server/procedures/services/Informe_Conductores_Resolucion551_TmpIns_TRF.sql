-- Informe_Conductores_Resolucion551_TmpIns_TRF(@Empresa, @Servicio, @Salida)
-- Writes the drivers of the service (departure 'mm/dd/yyyy hh:nn') into the
-- session's rows of the RG 551 driver report under a new key, and answers
-- how many it wrote (Totales) and the key (Conexion).
@include services/_common/InformeConductores551Tmp.sql;
INSERT INTO InformesConductoresClaves (Alta) VALUES (getdate());
SELECT last_insert_rowid() AS "@Conexion", fecha(@Salida) AS "@FechaSalida";
INSERT INTO InformeConductores551Tmp
SELECT @Conexion, c.Orden, s.Empresa, coalesce(e.Nombre, ''), s.Servicio, strftime('%d/%m/%Y %H:%M', s.Fecha),
       coalesce(strftime('%d/%m/%Y %H:%M', s.Llegada), ''),
       od.Origen, od.Destino,
       CASE WHEN s.Interno IS NULL THEN '' ELSE printf('%d', s.Interno) END, coalesce(u.Chasis, ''), c.Funcion, p.Legajo,
       p.Apellido || ', ' || p.Nombres, coalesce(p.Documento, '')
  FROM Servicios s
  JOIN (SELECT 1 AS Orden, 'Conductor 1' AS Funcion UNION ALL SELECT 2, 'Conductor 2') c
  JOIN Personal p ON p.Legajo = CASE c.Orden WHEN 1 THEN s.Chofer1 ELSE s.Chofer2 END
  LEFT JOIN Empresas e ON e.Empresa = s.Empresa
  LEFT JOIN Internos u ON u.Empresa = s.EmpresaInterno AND u.Interno = s.Interno
  JOIN ServiciosOrigenDestino od ON od.ServicioId = s.ServicioId
 WHERE s.Empresa = trim(coalesce(@Empresa, '')) AND s.Servicio = trim(coalesce(@Servicio, '')) AND s.Fecha = @FechaSalida;
SELECT count(*) AS "Totales::int", @Conexion AS "Conexion::int"
  FROM InformeConductores551Tmp WHERE Conexion = @Conexion;
