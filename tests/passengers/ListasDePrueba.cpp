/*
 * Seeds the demo database for the passenger-list tests. The constructor fills the session fields
 * of the application object; the two methods then insert rows by SQL and hand back, as text, the
 * key under which a test finds them. The id returned for the known service can be put in the list
 * given to a search. The known service uses fixed ids, while the key of a search comes from the
 * database.
 */
#include "ListasDePrueba.h"

#include "Pruebas.h"

namespace ListasDePrueba {

Cliente::Cliente()
{
    app.Empresa = QStringLiteral("ZOL");
    app.Legajo = QStringLiteral("1001");
    app.Usuario = QStringLiteral("SUPERV");
    app.Agencia = QStringLiteral("RET001");
}

// The key is read back as the highest Conexion right after the insert, so nothing else may add a
// search between the two statements. An empty list still gives a key, of a search without
// services.
QString Cliente::Busqueda(const QStringList& ids)
{
    Sql(QString("INSERT INTO ServiciosGrillaBusquedas (Alta, Agencia) VALUES (" + Pruebas::AhoraSql() + ", 'RET001')"));
    const QString clave = Valor(QStringLiteral("SELECT max(Conexion) FROM ServiciosGrillaBusquedas"));
    // No position is stored with the rows, so the order of the list survives just as the order of
    // insertion.
    for (const QString& id : ids)
        Sql(QStringLiteral("INSERT INTO ServiciosGrillaTmp (Conexion, ServicioId) VALUES (%1, %2)").arg(clave, id));
    return clave;
}

QString Cliente::ServicioConocido(const QString& patente)
{
    // Ticket 7003 is voided (Anulado 1), which leaves 7001 and 7002 as the two passengers and
    // agrees with Vendidos 2.
    Sql(QStringLiteral(
        "INSERT INTO Paradas (Parada, Descripcion, Abreviatura, Provincia) VALUES "
        "(99101, 'Retiro', 'RET', 'Buenos Aires'), (99102, 'San Martín de los Andes', 'SMA', 'Neuquén');"
        "INSERT INTO Recorridos (Recorrido, Descripcion) VALUES (99100, 'Retiro - San Martín de los Andes');"
        "INSERT INTO RecorridosParadas (Recorrido, Orden, Parada) VALUES (99100, 1, 99101), (99100, 2, 99102);"
        "INSERT INTO Internos (Empresa, Interno, Chasis, Patente) VALUES ('ZOL', 9901, 'CH9901', '%1');"
        "INSERT INTO CalidadesServicios (Empresa, Calidad, Descripcion, CalidadLegal) VALUES ('ZOL', 'Z9', 'Cama prueba', 'Cama');"
        "INSERT INTO TiposDeServicio (TipoServicio, Descripcion) VALUES ('9', 'Público - Larga Distancia');"
        "INSERT INTO Servicios (ServicioId, Empresa, Servicio, Fecha, Llegada, Recorrido, Calidad, TipoServicio, "
        "  EmpresaInterno, Interno, IdOperador, Vendidos) VALUES (990001, 'ZOL', '9901', '2024-03-05 08:05:00', "
        "  '2024-03-05 21:40:00', 99100, 'Z9', '9', 'ZOL', 9901, '00042', 2);"
        "INSERT INTO Boletos (Empresa, Boleto, ServicioId, Origen, Destino, Butaca, Calidad, Importe, Anulado) VALUES "
        "  ('ZOL', 7001, 990001, 99101, 99102, 12, 'Z9', 50000, 0), ('ZOL', 7002, 990001, 99101, 99102, 13, 'Z9', 50000, 0),"
        "  ('ZOL', 7003, 990001, 99101, 99102, 14, 'Z9', 50000, 1);"
        "INSERT INTO BoletosPasajeros (Empresa, Boleto, Apellido, Nombre, Email, Telefono, "
        "  Domicilio, TipoDocumento, NumDocumento, Sexo, Nacionalidad, Menor) VALUES "
        "  ('ZOL', 7001, 'Peña', ' José; María ', 'jm@correo.com.ar', '', 'Güemes 12; 3° B', 'DN', "
        "   ' 30111222 ', 'M', 'Argentina', '0'),"
        "  ('ZOL', 7002, 'Núñez' || char(13, 10) || 'Ibáñez', 'Inés', '', '11 4000-1234', 'Mitre 50', 'PA', "
        "   'AB1234567', 'F', 'Uruguaya', '1'),"
        "  ('ZOL', 7003, 'Anulado', 'No viaja', '', '', '', 'DN', '1', 'M', 'Argentina', '0');")
            .arg(patente));
    return QStringLiteral("990001");
}

} // namespace ListasDePrueba
