-- frmServiciosFPagosDtos_Design(@Empresa, @Servicio, @Fecha)
-- The payment forms and discounts of a dated service: the company's discounts
-- and payment forms ticked when the service takes them, its ends; then the
-- days from today on when the service code runs at the same hour (days after
-- today), then the dates on which it already carries discounts.
@include pricing/_common/ServiciosPromocionesFechasTmp.sql;
@include pricing/_common/Servicio_Codigo_Fecha.sql;
DELETE FROM ServiciosPromocionesFechasTmp;
SELECT 'sprDescuentos' AS NombreControl;
SELECT CASE WHEN sd.Tipo IS NULL THEN 'N' ELSE 'S' END AS "CB_Sel::varchar(1)",
       d.Descripcion AS "Descripcion::varchar(40)", printf('%.2f', d.Porcentaje) AS "Porc::varchar(8)",
       d.Tipo AS "Tipo::varchar(4)"
  FROM Descuentos d
  LEFT JOIN ServiciosDescuentos sd ON sd.ServicioId = @ServicioId AND sd.Tipo = d.Tipo
 WHERE d.Empresa = codigo(@Empresa) ORDER BY d.Descripcion;
SELECT 'sprFormasPago' AS NombreControl;
SELECT CASE WHEN sf.Forma IS NOT NULL OR NOT EXISTS (SELECT 1 FROM ServiciosFormasPago x WHERE x.ServicioId = @ServicioId)
            THEN 'S' ELSE 'N' END AS "CB_Sel::varchar(1)",
       f.Forma AS "Forma::varchar(6)", f.Descripcion AS "Descripcion::varchar(40)",
       coalesce(sf.Descuenta, 'N') AS "Desc::varchar(1)", coalesce(sf.Acumula, 'N') AS "Acum::varchar(1)"
  FROM FormasPago f
  LEFT JOIN ServiciosFormasPago sf ON sf.ServicioId = @ServicioId AND sf.Forma = f.Forma
 WHERE f.Empresa = codigo(@Empresa) ORDER BY f.Forma;
SELECT 'AsignarDatos' AS NombreControl;
SELECT coalesce((SELECT p.Descripcion FROM Servicios s JOIN RecorridosParadas rp ON rp.Recorrido = s.Recorrido
                   JOIN Paradas p ON p.Parada = rp.Parada WHERE s.ServicioId = @ServicioId ORDER BY rp.Orden LIMIT 1), '')
           AS "txtOrigen::varchar(50)",
       coalesce((SELECT p.Descripcion FROM Servicios s JOIN RecorridosParadas rp ON rp.Recorrido = s.Recorrido
                   JOIN Paradas p ON p.Parada = rp.Parada WHERE s.ServicioId = @ServicioId ORDER BY rp.Orden DESC LIMIT 1), '')
           AS "txtDestino::varchar(50)";
SELECT 'FinAsignar' AS NombreControl;
SELECT CAST(julianday(date(s.Fecha)) - julianday(date(getdate())) AS INT) AS "Dias::int"
  FROM Servicios s
 WHERE s.Empresa = codigo(@Empresa) AND s.Servicio = trim(coalesce(@Servicio, '')) AND s.Estado <> 'SE'
   AND date(s.Fecha) >= date(getdate()) AND strftime('%H:%M', s.Fecha) = strftime('%H:%M', fecha(trim(coalesce(@Fecha, ''))))
 ORDER BY s.Fecha;
SELECT strftime('%d/%m/%Y', s.Fecha) AS "Fecha::varchar(10)"
  FROM Servicios s JOIN ServiciosDescuentos sd ON sd.ServicioId = s.ServicioId
 WHERE s.Empresa = codigo(@Empresa) AND s.Servicio = trim(coalesce(@Servicio, '')) AND s.Estado <> 'SE'
   AND date(s.Fecha) > date(getdate())
 GROUP BY date(s.Fecha)
 ORDER BY date(s.Fecha);
