-- Reads @Empresa, @Legajo and @Agencia (the session's). Sets the user's
-- rights on the departure-control windows (@PermTA, @PermSU, @PermLI,
-- @PermPO, @PermBuscar, @PermEditar, @PermImprimir, @PermAlcoholemia,
-- @PermCargar, @PermEspecial: 1 or 0), @EsCabecera (1 when the agency is a
-- head office), @CabeceraAgencia (the agency's head office, code and name)
-- and @Ahora (the server's date and time as dd/mm/yyyy hh:nn:ss).
SELECT CAST(trim(coalesce(@Legajo, '')) AS INT) AS "@LegajoSesion", codigo(@Empresa) AS "@EmpresaSesion";
SELECT max(Permiso = 'TA') AS "@PermTA", max(Permiso = 'SU') AS "@PermSU", max(Permiso = 'LI') AS "@PermLI",
       max(Permiso = 'PO') AS "@PermPO", max(Permiso = 'Buscar') AS "@PermBuscar", max(Permiso = 'Editar') AS "@PermEditar",
       max(Permiso = 'Imprimir') AS "@PermImprimir", max(Permiso = 'Alcoholemia') AS "@PermAlcoholemia",
       max(Permiso = 'CargarDatos') AS "@PermCargar", max(Permiso = 'EspecialEditar') AS "@PermEspecial"
  FROM ControlesSalida_Permisos WHERE Empresa = @EmpresaSesion AND Legajo = @LegajoSesion;
SELECT coalesce((SELECT 1 FROM Agencias WHERE Agencia = codigo(@Agencia) AND EsCabecera = 'S'), 0) AS "@EsCabecera";
SELECT coalesce((SELECT c.Agencia || ' ' || c.Nombre
                   FROM Agencias a JOIN Agencias c
                     ON c.Agencia = CASE WHEN a.EsCabecera = 'S' THEN a.Agencia ELSE a.AgenciaCabecera END
                  WHERE a.Agencia = codigo(@Agencia)), '') AS "@CabeceraAgencia";
SELECT strftime('%d/%m/%Y %H:%M:%S', getdate()) AS "@Ahora";
