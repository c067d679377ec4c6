-- frmServiciosDesdoble_Design3(@Empresa, @Servicio, @FechaServicio, @Usuario)
-- Design procedure of the split: the stop lists, the hidden full stop list,
-- both comment lists and the seat maps by control name; after "FinAsignar"
-- the "DES" lock answer (0 held, 3 held with a warning, other refused), the
-- section occupation and the service row.
@include shell/_common/Usuario_Sesion.sql;
@include services/_common/Sesion_Servidor.sql;
SELECT ServicioId AS "@ServicioId" FROM Servicios
 WHERE Empresa = @Empresa AND Servicio = @Servicio AND Fecha = fecha(@FechaServicio);
@include services/_common/Bloqueos_Vigentes.sql;
SELECT CASE
         WHEN @ServicioId IS NULL THEN 1
         WHEN EXISTS (SELECT 1 FROM ServiciosBloqueos WHERE ServicioId = @ServicioId AND Sesion <> @Sesion) THEN 1
         WHEN EXISTS (SELECT 1 FROM ServiciosButacasEnVenta WHERE ServicioId = @ServicioId) THEN 2
         WHEN EXISTS (SELECT 1 FROM ServiciosStock WHERE ServicioId = @ServicioId AND Butacas > 0) THEN 3
         ELSE 0 END AS "@Bloqueo";
INSERT OR REPLACE INTO ServiciosBloqueos (ServicioId, Operacion, Usuario, Sesion, Alta)
SELECT @ServicioId, 'DES', @UsuarioSesion, @Sesion, getdate() WHERE @Bloqueo IN (0, 3);
SELECT 'griParadas' AS NombreControl;
SELECT Orden AS "Orden::int", printf('%d', Parada) AS "Codigo::char(3)", Nombre AS "Parada::varchar(50)",
       strftime('%d/%m/%Y %H:%M', Partida) AS "Partida::varchar(16)", strftime('%H:%M', Partida) AS "Horario::varchar(5)",
       Espera AS "TiempoEspera::int", printf('%-3s', Region) AS "Region::char(3)", Ruta AS "Ruta::int"
  FROM ServiciosParadasHorarios WHERE ServicioId = @ServicioId ORDER BY Orden;
SELECT 'griParadasN' AS NombreControl;
SELECT Orden AS "Orden::int", printf('%d', Parada) AS "Codigo::char(3)", Nombre AS "Parada::varchar(50)",
       strftime('%d/%m/%Y %H:%M', Partida) AS "Partida::varchar(16)", strftime('%H:%M', Partida) AS "Horario::varchar(5)",
       Espera AS "TiempoEspera::int", printf('%-3s', Region) AS "Region::char(3)", Ruta AS "Ruta::int"
  FROM ServiciosParadasHorarios WHERE ServicioId = @ServicioId AND 0 ORDER BY Orden;
SELECT 'griOculta' AS NombreControl;
SELECT Orden AS "Orden::int", printf('%d', Parada) AS "Codigo::char(3)", Nombre AS "Parada::varchar(50)",
       strftime('%d/%m/%Y %H:%M', Partida) AS "Partida::varchar(16)", strftime('%H:%M', Partida) AS "Horario::varchar(5)",
       Espera AS "TiempoEspera::int", printf('%-3s', Region) AS "Region::char(3)", Ruta AS "Ruta::int"
  FROM ServiciosParadasHorarios WHERE ServicioId = @ServicioId ORDER BY Orden;
SELECT 'grdComentarioOriginal' AS NombreControl;
SELECT strftime('%d/%m/%Y %H:%M', AltaFecha) AS "Alta Fecha::varchar(16)", Usuario, HojaRuta, Comentario, Agencia,
       Orden AS "Orden::int", '1' AS "Sel::varchar(1)"
  FROM ServiciosComentarios WHERE ServicioId = @ServicioId ORDER BY Orden;
SELECT 'grdComentariosNuevos' AS NombreControl;
SELECT strftime('%d/%m/%Y %H:%M', AltaFecha) AS "Alta Fecha::varchar(16)", Usuario, HojaRuta, Comentario, Agencia,
       Orden AS "Orden::int", '1' AS "Sel::varchar(1)"
  FROM ServiciosComentarios WHERE ServicioId = @ServicioId ORDER BY Orden;
SELECT 'cboPlanoMicroN' AS NombreControl;
SELECT printf('%d', Distribucion) AS "Distribucion::varchar(4)", Descripcion FROM Distribuciones
 WHERE Empresa = @Empresa ORDER BY Distribucion;
SELECT 'FinAsignar' AS NombreControl;
SELECT @Bloqueo AS "Codigo::int",
       CASE @Bloqueo
         WHEN 0 THEN ''
         WHEN 2 THEN 'Se están vendiendo butacas del servicio.  Por favor intente más tarde'
         WHEN 3 THEN 'Hay butacas stockeadas para ese servicio'
         ELSE 'El servicio se encuentra momentaneamente bloqueado.  Por favor intente más tarde' END AS "Mensaje::varchar(120)";
SELECT printf('%d', o.Parada) AS "Origen::char(3)", printf('%d', d.Parada) AS "Destino::char(3)", count(*) AS "Cant::int"
  FROM ServiciosButacasTramos t
  JOIN ServiciosParadasHorarios o ON o.ServicioId = t.ServicioId AND o.Orden = t.OrdenDesde
  JOIN ServiciosParadasHorarios d ON d.ServicioId = t.ServicioId AND d.Orden = t.OrdenHasta
 WHERE t.ServicioId = @ServicioId
 GROUP BY t.OrdenDesde, t.OrdenHasta ORDER BY t.OrdenDesde, t.OrdenHasta;
SELECT s.Servicio AS "txtCodigo::varchar(4)", strftime('%d/%m/%Y', s.Fecha) AS "txtFecha::varchar(10)",
       strftime('%H:%M', s.Fecha) AS "txtHora::varchar(5)",
       printf('%d', s.Distribucion) || ' ' || coalesce(d.Descripcion, '') AS "txtPlanoMicro::varchar(60)",
       coalesce(s.Calidad, '') AS "txtCalidad::varchar(10)", s.Promocion AS "txtDescuento::varchar(10)",
       'D' || substr(s.Servicio, 2, 3) AS "txtCodigoN::varchar(4)", strftime('%d/%m/%Y', s.Fecha) AS "txtFechaN::varchar(10)",
       printf('%d', s.Distribucion) || ' ' || coalesce(d.Descripcion, '') AS "cboPlanoMicroN::varchar(60)",
       coalesce(s.Calidad, '') AS "txtCalidadN::varchar(10)", s.Promocion AS "txtDescuentoN::varchar(10)",
       coalesce(s.Clase, '') AS "ServicioClase::varchar(3)"
  FROM Servicios s LEFT JOIN Distribuciones d ON d.Empresa = s.Empresa AND d.Distribucion = s.Distribucion
 WHERE s.ServicioId = @ServicioId;
