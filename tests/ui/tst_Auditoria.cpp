// The audit trail the server keeps of the changes to its audited tables, read
// through the change list and the field detail.
#include "BaseDePrueba.h"
#include "Pruebas.h"
#include "app/ClsAplicacion.h"

namespace {

// Rows of the loaded buffer, their columns joined by "|".
QStringList FilasAuditoria(ClsAplicacion& app)
{
    QStringList filas;
    for (int f = 1; f <= app.cantidad(); ++f) {
        QStringList valores;
        for (int c = 1; c <= app.FieldCount(); ++c)
            valores << app.Campo(c);
        filas << valores.join(u'|');
        app.MoveNext();
    }
    return filas;
}

} // namespace

class PruebaAuditoria : public QObject {
    Q_OBJECT

    struct Cliente {
        ServidorPrueba servidor;
        ClsAplicacion app{servidor.Odbc()};
        Cliente()
        {
            QString texto;
            app.Connect(0, texto);
            servidor.EjecutarSql("INSERT INTO Empresas (Empresa, Nombre) VALUES ('ZZA', 'Auditada');"
                                 "INSERT INTO Internos (Empresa, Interno, Chasis, Patente) "
                                 "VALUES ('ZZA', 901, 'CH-1', 'AA111');");
        }
    };

private Q_SLOTS:
    void init() { Pruebas::LimpiarGanchos(); }

    void cadaCambioQuedaConSusCampos()
    {
        Cliente c;
        QCOMPARE(c.servidor.EjecutarSql("UPDATE Internos SET Chasis = 'CH-2', Patente = NULL, Marca = 'Scania' "
                                        "WHERE Empresa = 'ZZA' AND Interno = 901;"
                                        "UPDATE Internos SET Chasis = 'CH-2' WHERE Interno = 901;"
                                        "DELETE FROM Internos WHERE Interno = 901;"),
                 QString());
        QVERIFY(c.app.ConsultarSQL("{Call Audit_Consultar ('Internos', 'ZZA|901')}"));
        QCOMPARE(c.app.VectorNombres(), QStringList({"Id", "Fecha", "Operación", "Campos"}));
        QStringList operaciones;
        QStringList ids;
        for (const QString& fila : FilasAuditoria(c.app)) {
            ids << fila.section(u'|', 0, 0);
            operaciones << fila.section(u'|', 2);
            QVERIFY2(QRegularExpression("^\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d$")
                         .match(fila.section(u'|', 1, 1))
                         .hasMatch(),
                     qPrintable(fila));
        }
        // Newest first; an update that changes nothing leaves no trace.
        QCOMPARE(operaciones, QStringList({"Baja|7", "Modificación|3", "Alta|7"}));

        QVERIFY(c.app.ConsultarSQL(QString("{Call Audit_Items_Consultar ('%1', 'Internos')}").arg(ids[1])));
        QCOMPARE(c.app.VectorNombres(), QStringList({"Campo Modificado", "Valor Anterior", "Valor Nuevo"}));
        QCOMPARE(FilasAuditoria(c.app), QStringList({"Chasis|CH-1|CH-2", "Patente|AA111|", "Marca||Scania"}));
    }

    void elHistorialEsDeUnSoloRegistro()
    {
        Cliente c;
        c.servidor.EjecutarSql("UPDATE Empresas SET Nombre = 'Otra' WHERE Empresa = 'ZZA';");
        QVERIFY(c.app.ConsultarSQL("{Call Audit_Consultar ('Empresas', 'ZZA')}"));
        QCOMPARE(c.app.cantidad(), 2);
        QVERIFY(!c.app.ConsultarSQL("{Call Audit_Consultar ('Empresas', 'ZZB')}"));
        QVERIFY(!c.app.ConsultarSQL("{Call Modelos_Audit_Consultar ('ZZA', 'M001')}"));
        QCOMPARE(c.app.FieldCount(), 4);
        QVERIFY(Pruebas::TextosMostrados().isEmpty());
    }
};
ZOLM_PRUEBA(PruebaAuditoria)
#include "tst_Auditoria.moc"
