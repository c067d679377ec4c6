-- Servicios_OrdenSalida_Automatico_Update(@Empresa, @Servicio, @Fecha, @Cabecera, @NroActual, @NroNuevo, @Tipo, @Usuario)
-- Gives the dated service its departure order number: the one the server
-- gives next at the origin head office (kind "A"), or the one typed ("M"),
-- which no other departure of that head office on the same day may hold.
-- Refused when the service's number changed since the dialog read it.
-- Answers a code ("0" done) and a message.
@include shell/_common/Usuario_Sesion.sql;
SELECT codigo(@Empresa) AS "@E", trim(coalesce(@Servicio, '')) AS "@S",
       CAST(nullif(trim(coalesce(@Cabecera, '')), '') AS INT) AS "@Cabecera",
       CAST(coalesce(nullif(trim(@NroActual), ''), '0') AS INT) AS "@Actual",
       CAST(coalesce(nullif(replace(trim(@NroNuevo), ',', ''), ''), '0') AS INT) AS "@Nuevo",
       upper(trim(coalesce(@Tipo, ''))) AS "@Tipo", @UsuarioSesion AS "@U";
SELECT (SELECT ServicioId FROM Servicios WHERE Empresa = @E AND Servicio = @S AND Fecha = fecha(@Fecha) AND Estado <> 'SE')
       AS "@Id";
@include services/_common/OrdenSalida_Proximo.sql;
SELECT CASE @Tipo WHEN 'A' THEN @Proximo ELSE @Nuevo END AS "@Numero";
SELECT 1 AS "@refuse", 'No existe el servicio ' || @S AS "@message" WHERE @Id IS NULL;
SELECT 2 AS "@refuse", 'El tipo de número debe ser A (automático) o M (manual)' AS "@message" WHERE @Tipo NOT IN ('A', 'M');
SELECT 3 AS "@refuse", 'Debe indicar un Nro de Orden de Salida Manual.' AS "@message" WHERE @Tipo = 'M' AND @Nuevo <= 0;
SELECT 4 AS "@refuse", 'Otro usuario cambió el Nro. de Orden de Salida del servicio: vuelva a abrir la ventana' AS "@message"
 WHERE coalesce((SELECT NroOrdenSalida FROM Servicios WHERE ServicioId = @Id), 0) <> @Actual;
SELECT 5 AS "@refuse", 'El Nro. de Orden de Salida ' || @Numero || ' ya lo tiene el servicio ' || min(o.Servicio)
       || ' de esa cabecera' AS "@message"
  FROM Servicios o
 WHERE o.Empresa = @E AND o.ServicioId <> @Id AND o.Estado <> 'SE' AND o.NroOrdenSalida = @Numero
   AND date(o.Fecha) = (SELECT date(Fecha) FROM Servicios WHERE ServicioId = @Id)
   AND (SELECT rp.Parada FROM RecorridosParadas rp WHERE rp.Recorrido = o.Recorrido ORDER BY rp.Orden LIMIT 1) = @Cabecera
HAVING count(*) > 0;
UPDATE Servicios SET NroOrdenSalida = @Numero WHERE ServicioId = @Id;
INSERT INTO ServiciosHistoria (ServicioId, Fecha, Tipo, Texto, Usuario)
VALUES (@Id, getdate(), 'OR', printf('%d', @Numero) || CASE @Tipo WHEN 'A' THEN ' (automático)' ELSE ' (manual)' END, @U);
SELECT '0' AS "Codigo::varchar(6)", '' AS "Mensaje::varchar(200)";
