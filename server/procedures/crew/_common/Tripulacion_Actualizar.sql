-- The crew columns of service @Id follow the people of its first stage.
UPDATE Servicios SET
    Chofer1 = (SELECT Legajo FROM ServiciosTramosPersonal WHERE ServicioId = @Id AND Rol = 'C1' ORDER BY Orden LIMIT 1),
    EmpresaChofer1 = (SELECT Empresa FROM ServiciosTramosPersonal WHERE ServicioId = @Id AND Rol = 'C1' ORDER BY Orden LIMIT 1),
    Chofer2 = (SELECT Legajo FROM ServiciosTramosPersonal WHERE ServicioId = @Id AND Rol = 'C2' ORDER BY Orden LIMIT 1),
    EmpresaChofer2 = (SELECT Empresa FROM ServiciosTramosPersonal WHERE ServicioId = @Id AND Rol = 'C2' ORDER BY Orden LIMIT 1),
    Azafata = (SELECT Legajo FROM ServiciosTramosPersonal WHERE ServicioId = @Id AND Rol = 'AZ' ORDER BY Orden LIMIT 1),
    EmpresaAzafata = (SELECT Empresa FROM ServiciosTramosPersonal WHERE ServicioId = @Id AND Rol = 'AZ' ORDER BY Orden LIMIT 1)
 WHERE ServicioId = @Id;
