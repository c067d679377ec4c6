-- frmServiciosRestriccion_Design(@Empresa)
-- The short-section restriction of a company: its agencies with their mark,
-- its services on sale of the coming week with their percentage, and who
-- changed them last.
SELECT substr(trim(@Empresa), 1, 3) AS "@E";
SELECT a.Agencia AS "Agencia::char(6)", a.Nombre AS "Nombre::varchar(50)",
       CAST(coalesce(r.Restringir, 0) AS TEXT) AS "Restringir::varchar(1)",
       CAST(coalesce(r.Restringir, 0) AS TEXT) AS "RestringirOriginal::varchar(1)",
       '0' AS "Cambio::varchar(1)"
  FROM Agencias a LEFT JOIN AgenciasRestriccion r ON r.Empresa = @E AND r.Agencia = a.Agencia
 WHERE a.Empresa = @E AND a.Activa = 'S'
 ORDER BY a.Agencia;
SELECT s.Servicio AS "Codigo::char(4)", strftime('%m/%d/%Y %H:%M', s.Fecha) AS "FechaCompleta::varchar(16)",
       strftime('%d/%m/%Y', s.Fecha) AS "Fecha::varchar(10)", strftime('%H:%M', s.Fecha) AS "Hora::varchar(5)",
       (SELECT p.Abreviatura FROM RecorridosParadas rp JOIN Paradas p ON p.Parada = rp.Parada
         WHERE rp.Recorrido = s.Recorrido ORDER BY rp.Orden LIMIT 1) AS "Ori::varchar(10)",
       (SELECT p.Abreviatura FROM RecorridosParadas rp JOIN Paradas p ON p.Parada = rp.Parada
         WHERE rp.Recorrido = s.Recorrido ORDER BY rp.Orden DESC LIMIT 1) AS "Des::varchar(10)",
       printf('%.2f', coalesce(r.Porcentaje, 0)) AS "Restricción::varchar(6)",
       printf('%.2f', coalesce(r.Porcentaje, 0)) AS "RestriccionOriginal::varchar(6)",
       '0' AS "Cambio::varchar(1)"
  FROM Servicios s LEFT JOIN ServiciosRestriccion r ON r.ServicioId = s.ServicioId
 WHERE s.Empresa = @E AND s.Estado = 'AC' AND s.Recorrido IS NOT NULL
   AND s.Fecha >= getdate() AND s.Fecha < datetime(getdate(), '+7 days')
 ORDER BY s.Fecha, s.Servicio;
SELECT coalesce((SELECT Usuario FROM (SELECT r.Usuario, r.Fecha FROM ServiciosRestriccion r
                                         JOIN Servicios s ON s.ServicioId = r.ServicioId AND s.Empresa = @E UNION ALL
                                      SELECT Usuario, Fecha FROM AgenciasRestriccion WHERE Empresa = @E)
                  ORDER BY Fecha DESC LIMIT 1), '') AS "txtModificacionUsuario::varchar(20)",
       coalesce((SELECT strftime('%d/%m/%Y %H:%M', max(Fecha)) FROM (SELECT r.Fecha FROM ServiciosRestriccion r
                                         JOIN Servicios s ON s.ServicioId = r.ServicioId AND s.Empresa = @E UNION ALL
                                      SELECT Fecha FROM AgenciasRestriccion WHERE Empresa = @E)), '') AS "txtModificacionFecha::varchar(16)";
