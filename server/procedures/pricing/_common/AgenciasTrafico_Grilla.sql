-- The traffic offices of company @GrillaEmpresa that user @EmpresaUsuario /
-- @Legajo may see, each marked "1" when service @GrillaServicioId or model
-- @GrillaModelo (the other one NULL) is assigned to it and "2", fixed, when
-- it is @Propia, the service's or model's own office.
SELECT coalesce((SELECT max(AutorizadoA) FROM Usuarios
                  WHERE Legajo = CAST(trim(coalesce(@Legajo, '')) AS INT) AND Empresa = @EmpresaUsuario), '') AS "@Autorizado";
SELECT a.Agencia AS "Codigo::char(6)", a.Nombre AS "Descripcion::varchar(50)",
       coalesce(x.Usuario, '') AS "Usuario::varchar(20)",
       coalesce(strftime('%d/%m/%Y %H:%M', x.Fecha), '') AS "Fecha::varchar(16)",
       CASE WHEN a.Agencia = coalesce(@Propia, '') THEN '2' WHEN x.Agencia IS NOT NULL THEN '1' ELSE '0' END
           AS "Asignado::varchar(1)"
  FROM Agencias a
  LEFT JOIN (SELECT Agencia, Usuario, Fecha FROM Servicios_Agencias_Trafico WHERE ServicioId = @GrillaServicioId
             UNION ALL
             SELECT Agencia, Usuario, Fecha FROM Modelos_Agencias_Trafico
              WHERE Empresa = @GrillaEmpresa AND Modelo = @GrillaModelo) x ON x.Agencia = a.Agencia
 WHERE a.EsTrafico = 'S' AND a.Activa = 'S' AND a.Empresa = @GrillaEmpresa
   AND (@Autorizado IN ('TODAS', '') OR a.Empresa = @EmpresaUsuario OR a.Empresa = @Autorizado)
 ORDER BY a.Agencia;
