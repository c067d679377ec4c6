-- Personal_Listado2(@Empresa, @Tipo, @Agencia = '', @Legajo = '', @Estado = '', @Orden = '', @SoloActivos = '1', @ConDomicilio = '1')
-- The printed staff list of a company (its code): its drivers (Tipo CH) or
-- auxiliaries (AZ), active ones only unless SoloActivos is '0', by name.
-- The blank arguments stand for "all".
SELECT CASE WHEN p.Funcion = 'Auxiliar' THEN 'Auxiliares' ELSE 'Conductores' END AS "Funcion::varchar(20)",
       p.Legajo AS "Legajo::int", p.Apellido || ', ' || p.Nombres AS "Nombre::varchar(80)",
       coalesce(d.TipoDoc, '') || ' ' || coalesce(p.Documento, '') AS "Documento::varchar(20)",
       coalesce((SELECT a.Nombre FROM Agencias a WHERE a.Agencia = p.Agencia), '') AS "Cabecera::varchar(50)",
       coalesce(strftime('%d/%m/%Y', d.RegNac), '') AS "VtoRegNac::varchar(10)",
       coalesce(strftime('%d/%m/%Y', d.RegPro), '') AS "VtoRegProv::varchar(10)",
       CASE WHEN trim(coalesce(@ConDomicilio, '1')) = '0' THEN '' ELSE coalesce(d.Domicilio, '') || ', ' || coalesce(d.Localidad, '') END
           AS "Domicilio::varchar(100)",
       coalesce(d.Telefono, '') AS "Telefono::varchar(20)"
  FROM Personal p
  LEFT JOIN PersonalDatos d ON d.Legajo = p.Legajo
 WHERE p.Empresa = upper(substr(trim(coalesce(@Empresa, '')), 1, 3))
   AND p.Funcion = CASE upper(trim(coalesce(@Tipo, ''))) WHEN 'AZ' THEN 'Auxiliar' ELSE 'Conductor' END
   AND (trim(coalesce(@SoloActivos, '1')) = '0' OR p.Activo = 'S')
   AND (trim(coalesce(@Agencia, '')) = '' OR p.Agencia = trim(@Agencia))
   AND (trim(coalesce(@Legajo, '')) = '' OR p.Legajo = CAST(trim(@Legajo) AS INT))
 ORDER BY p.Apellido, p.Nombres, p.Legajo;
