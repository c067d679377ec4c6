-- Personal_ConductorAzafata_Gri3(@Empresa)
-- The staff register's list: the active drivers and auxiliaries of the
-- company (its combo text), with their papers, address, today's day state
-- and a mark (Al = 1) when they have an alarm not solved.
SELECT upper(substr(trim(coalesce(@Empresa, '')), 1, 3)) AS "@Emp";
SELECT coalesce((SELECT Descripcion FROM PersonalEstados WHERE PorDefecto = 1), '') AS "@Defecto";
SELECT p.Legajo,
       p.Apellido || ', ' || p.Nombres AS "Conductor / Auxiliar::varchar(80)",
       CASE p.Funcion WHEN 'Auxiliar' THEN 'AZ' ELSE 'CH' END AS "Tipo::char(2)",
       coalesce(d.TipoDoc, '') AS "Documento::varchar(4)",
       coalesce(p.Documento, '') AS "NumeroDoc::varchar(12)",
       coalesce(strftime('%d/%m/%Y', d.RegNac), '') AS "RegNac::varchar(10)",
       coalesce(strftime('%d/%m/%Y', d.RegPro), '') AS "RegPro::varchar(10)",
       coalesce((SELECT pe.Descripcion FROM PersonalEstadosDias e JOIN PersonalEstados pe ON pe.Estado = e.Estado
                  WHERE e.Legajo = p.Legajo AND e.Fecha = date(getdate())), @Defecto) AS "Estado a la Fecha::varchar(30)",
       coalesce(d.Domicilio, '') AS "Domicilio::varchar(60)",
       coalesce(d.Localidad, '') AS "Localidad::varchar(40)",
       coalesce(d.Telefono, '') AS "Telefono::varchar(20)",
       coalesce(p.Agencia, '') AS "Cabecera::char(6)",
       CASE WHEN EXISTS (SELECT 1 FROM PersonalAlarmas a WHERE a.Legajo = p.Legajo AND a.Solucionado = 0) THEN 1 ELSE 0 END
           AS "Al::int"
  FROM Personal p
  LEFT JOIN PersonalDatos d ON d.Legajo = p.Legajo
 WHERE p.Empresa = @Emp AND p.Activo = 'S' AND p.Funcion IN ('Conductor', 'Auxiliar')
 ORDER BY p.Apellido, p.Nombres, p.Legajo;
