-- @Permitido: 1 when staff member @LegajoUsuario of company @EmpresaUsuario
-- holds the board's right named @Derecho (module 2, "Servicios en Venta"),
-- else 0. For the switches of the design procedures.
SELECT CASE WHEN EXISTS (
           SELECT 1 FROM Seguridad_PermisosPersonal p
             JOIN Seguridad_Acciones a ON a.Accion = p.Accion
             JOIN Seguridad_SubSistemas s ON s.Modulo = p.Modulo AND s.SubSistema = p.SubSistema
            WHERE p.Empresa = codigo(@EmpresaUsuario)
              AND p.Legajo = CAST(trim(coalesce(@LegajoUsuario, '')) AS INT)
              AND p.Modulo = 2 AND s.Descripcion = 'Servicios en Venta' AND a.Descripcion = @Derecho)
       THEN 1 ELSE 0 END AS "@Permitido";
