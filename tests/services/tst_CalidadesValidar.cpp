// The quality-change warning: the mark of each departure by its third
// column, CalidadesenTaquilla, and the answer it writes into the editor
// that opened it (False at load and on "&Cancelar" or the close box, True
// on "&Aceptar"), on the embedded server and on scripted answers.
#include "Pruebas.h"

#include <QLabel>
#include <QPushButton>

#include "AplicacionGuionada.h"
#include "TableroDePrueba.h"
#include "platform/vaSpread.h"
#include "services/tools/frmServiciosCalidadesValidar.h"
#include "ui/RegistroVentanas.h"

namespace {

// The service data editor as the warning sees it: a window with ModificaconCalidad.
class EditorDePruebaCalidades : public Ventana {
    Q_OBJECT
    Q_PROPERTY(bool ModificaconCalidad MEMBER ModificaconCalidad)
public:
    // The editor has no parent and lives on the test's stack. Tests declare it before the warning,
    // so it is destroyed after the warning that writes into it.
    EditorDePruebaCalidades() : Ventana(nullptr, "Editor") {}
    // It starts as true so that finding false after the warning has loaded proves that the warning
    // wrote it.
    bool ModificaconCalidad = true;
};

// Builds the warning through the window registry, as the program does, with the editor as the
// window it answers to. The four values must be set before Design, which sends them in its server
// call. The warning is returned loaded but not shown.
std::unique_ptr<Ventana> Aviso(Ventana& editor, const QString& desde, const QString& hasta,
                               const QString& servicio = "1001")
{
    auto aviso = RegistroVentanas::Crear("frmServiciosCalidadesValidar", &editor);
    aviso->Fijar("Empresa", "ZOL").Fijar("Servicio", servicio).Fijar("FechaDesde", desde).Fijar("FechaHasta", hasta);
    aviso->Design();
    return aviso;
}

// The mark of each row: "ok" or "rojo".
QStringList Marcas(const frmServiciosCalidadesValidar& v)
{
    // The picture in column 3 is compared by its pixels with those of the two labels on the
    // window. A cell with neither picture gives "?", so an unmarked row fails the comparison
    // instead of passing as "ok".
    QStringList marcas;
    for (int f = 1; f <= v.grdServicios->MaxRows(); ++f) {
        const QImage imagen = v.grdServicios->Efectivo(3, f).imagen.toImage();
        marcas << (imagen == v.imgRojo->pixmap().toImage() ? "rojo" : imagen == v.imgOK->pixmap().toImage() ? "ok" : "?");
    }
    return marcas;
}

} // namespace

class PruebaCalidadesValidar : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void marcasPorLaTerceraColumna_data()
    {
        QTest::addColumn<QStringList>("terceras");
        QTest::addColumn<QStringList>("marcas");
        QTest::addColumn<bool>("enTaquilla");
        // An empty third column and one of a single character both count as free. Two characters,
        // such as "CA" in the next case, turn the row red, and one red row is enough to set
        // CalidadesenTaquilla.
        QTest::newRow("vacía y de un carácter") << QStringList{"", "S"} << QStringList{"ok", "ok"} << false;
        QTest::newRow("una roja entre varias") << QStringList{"", "S", "CA", ""} << QStringList{"ok", "ok", "rojo", "ok"}
                                               << true;
        // With no rows there is nothing to mark, and the flag has to end as false rather than be
        // left unset.
        QTest::newRow("sin filas") << QStringList() << QStringList() << false;
    }
    void marcasPorLaTerceraColumna()
    {
        QFETCH(QStringList, terceras);
        QFETCH(QStringList, marcas);
        QFETCH(bool, enTaquilla);
        AplicacionGuionada g;
        // The warning finds the server through this static pointer, so it is set to the scripted
        // application before the warning is created.
        NEEDED1::Aplicacion = &g.app;
        Pruebas::ConjuntoGuion grilla;
        grilla.columnas = {Col("Fecha "), Col("Calidades"), Col("Modifica (no Taquilla)")};
        // The first two columns are the same in every row, so a difference between marks can come
        // from the third column alone.
        for (const QString& t : terceras)
            grilla.filas << QVariantList{"17/12/2026 10:00", "CAM, SEM", t};
        Pruebas::RespuestaGuion r;
        // The answer has two result sets: the first holds the name of the grid, and the second the
        // rows that go into it.
        r.conjuntos = {Pruebas::UnValor(Col("NombreControl"), "grdServicios"), grilla};
        g.odbc.Responder(r);
        EditorDePruebaCalidades editor;
        auto aviso = Aviso(editor, "2026-12-17 00:00:00", "2026-12-20 23:59:00");
        // The pointer is cleared before the first comparison, because a failing QCOMPARE returns
        // from the test and would leave it pointing to a destroyed application.
        NEEDED1::Aplicacion = nullptr;
        // The list holds a single call, so loading asks the server once, with the dates passed on
        // exactly as they were set.
        QCOMPARE(g.odbc.Ejecutados(), QStringList{"{Call dbo.frmValidacionCalidades_Design ('ZOL', '1001', "
                                                  "'2026-12-17 00:00:00', '2026-12-20 23:59:00')}"});
        auto* v = static_cast<frmServiciosCalidadesValidar*>(aviso.get());
        QCOMPARE(v->grdServicios->GetText(3, 0), "Modifica (no Taquilla)");
        QCOMPARE(Marcas(*v), marcas);
        QCOMPARE(aviso->Leer("CalidadesenTaquilla").toBool(), enTaquilla);
        QCOMPARE(v->grdServicios->ColWidth(3), 12.0);
        // Design fills the window without showing it, which lets the caller read
        // CalidadesenTaquilla first.
        QVERIFY(!v->isVisible());
        // The editor began as true and no button has been pressed, so false comes from the loading
        // itself.
        QCOMPARE(editor.ModificaconCalidad, false);
    }

    void lasTaquillasDelServidor()
    {
        SesionTablero s;
        // A departure whose first quality a ticket office holds, and one with none.
        const QStringList con = s.Valor("SELECT s.Servicio || '|' || date(s.Fecha) || '|' || t.Calidad "
                                        "FROM ServiciosCalidadesTaquilla t JOIN Servicios s ON s.ServicioId = t.ServicioId "
                                        "WHERE s.Empresa = 'ZOL' ORDER BY s.Fecha LIMIT 1")
                                    .split(u'|');
        QCOMPARE(con.size(), 3);
        EditorDePruebaCalidades editor;
        // The range covers the whole day of one departure, from 00:00 to 23:59, which is why a
        // single row is expected.
        auto aviso = Aviso(editor, con[1] + " 00:00:00", con[1] + " 23:59:00", con[0]);
        auto* v = static_cast<frmServiciosCalidadesValidar*>(aviso.get());
        QCOMPARE(v->grdServicios->MaxRows(), 1);
        // The title from the server ends in a blank, and the scripted set above copies it that
        // way.
        QCOMPARE(v->grdServicios->GetText(1, 0), "Fecha ");
        QVERIFY(v->grdServicios->GetText(3, 1).startsWith(con[2].trimmed() + " ("));
        QVERIFY(aviso->Leer("CalidadesenTaquilla").toBool());

        const QString sin = s.Valor("SELECT date(s.Fecha) FROM Servicios s WHERE s.Empresa = 'ZOL' AND s.Servicio = '" +
                                    con[0] + "' AND s.Estado <> 'SE' AND NOT EXISTS (SELECT 1 FROM "
                                    "ServiciosCalidadesTaquilla t WHERE t.ServicioId = s.ServicioId) ORDER BY s.Fecha LIMIT 1");
        QVERIFY2(!sin.isEmpty(), "The demo has no departure of that service without box-office qualities");
        auto libre = Aviso(editor, sin + " 00:00:00", sin + " 23:59:00", con[0]);
        // The departure is listed and still leaves the flag false, so it is the content of the
        // third column that counts, not the presence of a row.
        QCOMPARE(static_cast<frmServiciosCalidadesValidar*>(libre.get())->grdServicios->MaxRows(), 1);
        QVERIFY(!libre->Leer("CalidadesenTaquilla").toBool());
        // No departure falls in that range, so this is the empty grid again, this time from the
        // embedded server.
        auto nada = Aviso(editor, "2040-01-01 00:00:00", "2040-01-02 23:59:00", con[0]);
        QCOMPARE(static_cast<frmServiciosCalidadesValidar*>(nada.get())->grdServicios->MaxRows(), 0);
        QVERIFY(!nada->Leer("CalidadesenTaquilla").toBool());
    }

    void laRespuestaAlEditor_data()
    {
        QTest::addColumn<QString>("boton");
        QTest::addColumn<bool>("modifica");
        QTest::newRow("Aceptar") << "cmdModificar" << true;
        QTest::newRow("Cancelar") << "cmdCancelar" << false;
        // An empty button name stands for closing the window directly, which has to answer the
        // same as "&Cancelar".
        QTest::newRow("cuadro de cierre") << "" << false;
    }
    void laRespuestaAlEditor()
    {
        QFETCH(QString, boton);
        QFETCH(bool, modifica);
        SesionTablero s;
        EditorDePruebaCalidades editor;
        // The range has no departures, which keeps the rows out of this test: the answer depends
        // on how the window is closed.
        auto aviso = Aviso(editor, "2040-01-01 00:00:00", "2040-01-01 23:59:00");
        QCOMPARE(editor.ModificaconCalidad, false);
        auto* v = static_cast<frmServiciosCalidadesValidar*>(aviso.get());
        QCOMPARE(v->windowTitle(), "Atencion");
        QCOMPARE(v->cmdModificar->text(), "&Aceptar");
        QCOMPARE(v->cmdCancelar->text(), "&Cancelar");
        QCOMPARE(v->Label1->text(), "¿Desea continuar con la modificación?");
        QCOMPARE(v->Label2->text(), "Existen servicios a los que no se puede modificar la calidad ya que tienen "
                                    "calidades asignadas a la taquilla");
        // The script is registered before MostrarModal, which does not return until the window
        // closes. It plays the user's part from within that call.
        Plataforma::GanchoModal::Guionar("frmServiciosCalidadesValidar", [&](QWidget* w) {
            if (boton.isEmpty())
                w->close();
            else
                QTest::mouseClick(w->findChild<QPushButton*>(boton), Qt::LeftButton);
        });
        Plataforma::MostrarModal(aviso.get());
        // Loading already wrote false, so "&Aceptar" has to change the value, while the other two
        // ways of closing have to leave it alone.
        QCOMPARE(editor.ModificaconCalidad, modifica);
        QVERIFY(!aviso->isVisible());
    }
};

ZOLM_PRUEBA(PruebaCalidadesValidar)

#include "tst_CalidadesValidar.moc"
