-- frmMicrosAsignar_Design3(@Empresa, @Legajo, @EmpresaServicio, @Servicio, @Fecha)
-- The bus-assignment dialog's lists for a service: the kilometres of its
-- journey (an off-line service's agreed kilometres; no row for a service that
-- does not exist), the companies the user works with and their traffic heads,
-- as combo texts.
SELECT codigo(@EmpresaServicio) AS "@CodigoServicio";
@include fleet/_common/Usuario_Autorizado.sql;
SELECT CASE WHEN s.Recorrido IS NULL THEN s.KmsPactados
            ELSE coalesce((SELECT max(h.Kms) FROM RecorridosHorarios h WHERE h.Recorrido = s.Recorrido), 0) END AS "Kms::int"
  FROM Servicios s
 WHERE s.Empresa = @CodigoServicio AND s.Servicio = trim(coalesce(@Servicio, '')) AND s.Fecha = fecha(@Fecha);
SELECT e.Empresa || ' ' || e.Nombre AS "Empresa::varchar(60)"
  FROM Empresas e
 WHERE e.Activa = 'S'
   AND (@Autorizado = 'TODAS' OR e.Empresa = trim(coalesce(@Empresa, '')) OR instr(@Autorizado, e.Empresa) > 0)
 ORDER BY e.Empresa;
@include fleet/_common/Cabeceras_Autorizadas.sql;
