// The audit trail the server keeps of the changes to its audited tables, read
// through the change list and the field detail, and shown in the viewer.
#include <QPushButton>

#include "AplicacionEnServidor.h"
#include "Pruebas.h"
#include "platform/vaSpread.h"
#include "ui/FuncionesVariasAuditoria.h"
#include "ui/frmAuditoriasCambios.h"

namespace {

// Rows of the loaded buffer, their columns joined by "|".
QStringList FilasAuditoria(ClsAplicacion& app)
{
    // Columns and rows count from 1, and the walk moves the application object's own current row.
    // Call it once, straight after the query that filled the buffer; another pass needs a new
    // query.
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

// Each test builds its own Cliente, so every audit trail starts from the same two inserts and no
// test sees another's changes.
class PruebaAuditoria : public QObject {
    Q_OBJECT

    struct Cliente : AplicacionEnServidor {
        // The base constructor has already connected, so both rows go in through the test server.
        // These inserts are audited too: they are the "Alta" entries that the tests count, and
        // they give the record keys 'ZZA' and 'ZZA|901'.
        Cliente()
        {
            Sql("INSERT INTO Empresas (Empresa, Nombre) VALUES ('ZZA', 'Auditada');"
                "INSERT INTO Internos (Empresa, Interno, Chasis, Patente) VALUES ('ZZA', 901, 'CH-1', 'AA111');");
        }
    };

    // Texts of a grid's rows, header row first, cells joined by "|".
    static QStringList FilasGrilla(const vaSpread* g)
    {
        // Row 0 of the grid is its header, so the list holds MaxRows + 1 entries and entry n is
        // grid row n.
        QStringList filas;
        for (int f = 0; f <= g->MaxRows(); ++f) {
            QStringList celdas;
            for (int c = 1; c <= g->MaxCols(); ++c)
                celdas << g->GetText(c, f);
            filas << celdas.join(u'|');
        }
        return filas;
    }

private Q_SLOTS:
    void cadaCambioQuedaConSusCampos()
    {
        Cliente c;
        // Three writes that take effect and one that doesn't: the second UPDATE writes the 'CH-2'
        // already there. With the insert from Cliente, three entries are expected out of four
        // statements on this row.
        QCOMPARE(c.servidor.EjecutarSql("UPDATE Internos SET Chasis = 'CH-2', Patente = NULL, Marca = 'Scania' "
                                        "WHERE Empresa = 'ZZA' AND Interno = 901;"
                                        "UPDATE Internos SET Chasis = 'CH-2' WHERE Interno = 901;"
                                        "DELETE FROM Internos WHERE Interno = 901;"),
                 QString());
        // A record with a compound key is asked for by its key values joined with "|", here
        // company and number.
        QVERIFY(c.app.ConsultarSQL(Sentencia::Literal("{Call Audit_Consultar ('Internos', 'ZZA|901')}")));
        QCOMPARE(c.app.VectorNombres(), QStringList({"Id", "Fecha", "Operación", "Campos"}));
        QStringList operaciones;
        QStringList ids;
        for (const QString& fila : FilasAuditoria(c.app)) {
            ids << fila.section(u'|', 0, 0);
            // A section without an end runs to the last column, so this keeps operation and field
            // count together, as in "Modificación|3". The date in between can't be predicted, so
            // only its shape is checked.
            operaciones << fila.section(u'|', 2);
            QVERIFY2(QRegularExpression("^\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d$")
                         .match(fila.section(u'|', 1, 1))
                         .hasMatch(),
                     qPrintable(fila));
        }
        // Newest first; an update that changes nothing leaves no trace.
        QCOMPARE(operaciones, QStringList({"Baja|11", "Modificación|3", "Alta|11"}));

        // Index 1 is the modification, between the deletion at 0 and the insertion at 2. Its id
        // leads to the field detail.
        QVERIFY(c.app.ConsultarSQL(Sentencia::Literal(QString("{Call Audit_Items_Consultar ('%1', 'Internos')}").arg(ids[1]))));
        QCOMPARE(c.app.VectorNombres(), QStringList({"Campo Modificado", "Valor Anterior", "Valor Nuevo"}));
        // NULL reads as empty text on either side: Patente went from AA111 to NULL, Marca from
        // NULL to a value. The untouched fields have no line.
        QCOMPARE(FilasAuditoria(c.app), QStringList({"Chasis|CH-1|CH-2", "Patente|AA111|", "Marca||Scania"}));
    }

    void elHistorialEsDeUnSoloRegistro()
    {
        Cliente c;
        c.Sql("UPDATE Empresas SET Nombre = 'Otra' WHERE Empresa = 'ZZA';");
        QVERIFY(c.app.ConsultarSQL(Sentencia::Literal("{Call Audit_Consultar ('Empresas', 'ZZA')}")));
        // The insert made by Cliente and the update above.
        QCOMPARE(c.app.cantidad(), 2);
        // A query that finds no rows returns false, yet its four columns can still be read and no
        // message is shown. The viewer relies on this to open an empty list.
        QVERIFY(!c.app.ConsultarSQL(Sentencia::Literal("{Call Audit_Consultar ('Empresas', 'ZZB')}")));
        QVERIFY(!c.app.ConsultarSQL(Sentencia::Literal("{Call Modelos_Audit_Consultar ('ZZA', 'M001')}")));
        QCOMPARE(c.app.FieldCount(), 4);
        QVERIFY(Pruebas::TextosMostrados().isEmpty());
    }

    // The viewer over the changes this test makes: the list, then the
    // detail of the chosen change with its fields set off.
    void elVisorMuestraLosCambiosDeUnRegistro_data()
    {
        QTest::addColumn<bool>("dobleClicEnEncabezado");
        QTest::newRow("Consultar") << false;
        QTest::newRow("doble clic en el encabezado") << true;
    }
    void elVisorMuestraLosCambiosDeUnRegistro()
    {
        QFETCH(bool, dobleClicEnEncabezado);
        Cliente c;
        // Two separate updates, so that the chosen entry differs from the newest one and a detail
        // taken from the wrong row would show.
        c.Sql("UPDATE Internos SET Chasis = 'CH-2', Patente = NULL WHERE Interno = 901;"
              "UPDATE Internos SET Estado = 'Taller' WHERE Interno = 901;");
        QStringList lista, detalle;
        QString titulo, tabla;
        QColor anterior, nuevo, campo;
        bool negrita = false;
        // Both scripts must be in place before MostrarAuditoriaCambios, because they run while its
        // windows are open. They hold references to the locals above, which are checked only after
        // the call returns.
        Plataforma::GanchoModal::Guionar("frmAuditoriasCambios", [&](QWidget* w) {
            auto* v = static_cast<frmAuditoriasCambios*>(w);
            lista = FilasGrilla(v->grdCambios);
            // Row 1 is the Estado update, row 2 the one of Chasis and Patente, row 3 the
            // insertion. Row 2 is therefore the entry with two fields.
            v->grdCambios->SetActiveCell(2, 2);
            // The double click lands on header row 0, but the detail expected is still that of
            // active row 2, the same as with the button.
            if (dobleClicEnEncabezado)
                Q_EMIT v->grdCambios->DblClick(3, 0);
            else
                v->cmdConsultarDetalle->click();
        });
        Plataforma::GanchoModal::Guionar("frmAuditoriasCambiosDetalle", [&](QWidget* w) {
            auto* d = static_cast<frmAuditoriasCambiosDetalle*>(w);
            titulo = d->windowTitle();
            tabla = d->Tabla;
            detalle = FilasGrilla(d->grdCambios);
            vaSpread* g = d->grdCambios;
            // SetCol and SetRow choose the cell that the colour and font getters then read, so
            // they must come first in each line; the comma operator keeps that order.
            g->SetCol(1), g->SetRow(1), campo = g->BackColor();
            g->SetCol(2), g->SetRow(1), anterior = g->ForeColor(), negrita = g->FontBold();
            // The new Patente is empty, which shows that the colour goes with the column and not
            // with the text.
            g->SetCol(3), g->SetRow(2), nuevo = g->ForeColor();
        });
        FuncionesVariasAuditoria::MostrarAuditoriaCambios(Llamada("Audit_Consultar").Texto("Internos").Texto("ZZA|901"), "Internos");

        QCOMPARE(Plataforma::GanchoModal::Abiertas(), QStringList({"frmAuditoriasCambios", "frmAuditoriasCambiosDetalle"}));
        // The header and three entries: two updates and the insertion.
        QCOMPARE(lista.size(), 4);
        QCOMPARE(lista[0], QString("Id|Fecha|Operación|Campos"));
        QCOMPARE(lista[2].section('|', 2), QString("Modificación|2"));
        QCOMPARE(titulo, QString("Detalle de Cambios Realizados"));
        QCOMPARE(tabla, QString("Internos"));
        QCOMPARE(detalle, QStringList({"Campo Modificado|Valor Anterior|Valor Nuevo", "Chasis|CH-1|CH-2", "Patente|AA111|"}));
        QCOMPARE(anterior, QColor(255, 0, 0));
        QCOMPARE(nuevo, QColor(0, 0, 255));
        QVERIFY(negrita);
        QCOMPARE(campo, QApplication::palette().color(QPalette::Button));
        QVERIFY(Pruebas::TextosMostrados().isEmpty());
    }

    void unRegistroSinCambiosAbreLaListaVacia()
    {
        Cliente c;
        // Starts at -1 so that a script that never ran can't pass for an empty list of 0 rows.
        int filas = -1;
        Plataforma::GanchoModal::Guionar("frmAuditoriasCambios", [&](QWidget* w) {
            auto* v = static_cast<frmAuditoriasCambios*>(w);
            filas = v->grdCambios->MaxRows();
            // With no entry to choose, the button must open nothing: the list of opened windows
            // below holds just the first one.
            v->cmdConsultarDetalle->click();
        });
        FuncionesVariasAuditoria::MostrarAuditoriaCambios(Llamada("Modelos_Audit_Consultar").Texto("ZZA").Texto("M001"), "Modelos");
        QCOMPARE(filas, 0);
        QCOMPARE(Plataforma::GanchoModal::Abiertas(), QStringList{"frmAuditoriasCambios"});
        QVERIFY(Pruebas::TextosMostrados().isEmpty());
    }

    void cadaAperturaConsultaDeNuevo()
    {
        Cliente c;
        QList<int> filas;
        for (int i = 0; i < 2; ++i) {
            // The script is registered again for each opening and notes the row count seen then.
            Plataforma::GanchoModal::Guionar("frmAuditoriasCambios", [&](QWidget* w) {
                filas << static_cast<frmAuditoriasCambios*>(w)->grdCambios->MaxRows();
            });
            FuncionesVariasAuditoria::MostrarAuditoriaCambios(Llamada("Audit_Consultar").Texto("Empresas").Texto("ZZA"), "Empresas");
            // Runs after each viewing, so the first opening sees only the insertion (1) and the
            // second also this update (2). Reusing the first result would give 1 twice.
            c.Sql("UPDATE Empresas SET Cuit = '30-1' WHERE Empresa = 'ZZA';");
        }
        QCOMPARE(filas, QList<int>({1, 2}));
    }
};
ZOLM_PRUEBA(PruebaAuditoria)
#include "tst_Auditoria.moc"
