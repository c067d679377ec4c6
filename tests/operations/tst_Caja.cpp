// The cash windows against a fresh demo database: the closing's totals by
// payment form, the preliminary and the final closing and what leaving drops,
// the print options' rules, their report file and formulas and their keep in
// the INI file; the hub's account, its side bar reduced to the user's rights
// and a search that never leaves figures of other filters; the cash
// movements by payment form.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "Caja.h"
#include "VentanasDeCaja.h"
#include "Pruebas.h"
#include "RechazoServidor.h"
#include "Usuario.h"
#include "operations/cash/frmCaja.h"
#include "operations/cash/frmCajaMovimientos.h"
#include "operations/cash/frmTraficoCaja.h"
#include "platform/CuadroCombo.h"
#include "platform/Importe.h"
#include "platform/Mensajes.h"
#include "platform/Modal.h"
#include "platform/PerfilIni.h"
#include "platform/RelojSistema.h"
#include "platform/fpDateTime.h"
#include "platform/vaSpread.h"
#include "ui/ArchivoIni.h"
#include "ui/BarraLateral.h"
#include "ui/VentanaPendiente.h"

namespace {
namespace tst_CajaInterno {

// The window gets its application object and agency by property name, and these must be in place
// before Design() and show(). The application goes in as a QObject pointer inside a QVariant. The
// function does not wait for the window to be on screen, so tests that press real buttons call
// Usuario::Mostrar afterwards.
void AbrirCaja(frmCaja& c, ClsAplicacion& app)
{
    c.Fijar("apl", QVariant::fromValue<QObject*>(&app)).Fijar("Agencia", QStringLiteral("RET001")).Fijar("AgenciaDes", QStringLiteral("RET001"));
    c.Design();
    c.show();
}

// Reads one column from row 1 down to the last row, leaving out row 0, which holds the headers.
// Blank cells are kept, so a position in the list is the row number minus one.
QStringList Columna(const vaSpread* g, int col)
{
    QStringList textos;
    for (int r = 1; r <= g->MaxRows(); ++r)
        textos << g->GetText(col, r);
    return textos;
}

} // namespace tst_CajaInterno
} // namespace

// Tests the closing window. Each test builds its own Caja::Base, so the closings, preliminaries
// and options one test leaves behind do not reach the next. Some tests call the click handlers
// directly and others press the buttons as a user does.
class PruebaCierreCaja : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs this before each test function and again before each data row, so answers
    // prepared and messages recorded by one case are not counted in the next.
    void init() { Pruebas::LimpiarGanchos(); }

    void totalesAgrupadosPorFormaDePago()
    {
        Caja::Base b;
        frmCaja c;
        vaSpread* g = c.griCajaEmpresa;
        g->SetMaxCols(3);
        g->SetMaxRows(4);
        const QStringList encabezados = {"Forma", "Tipo", "Total"};
        for (int col = 1; col <= 3; ++col)
            g->SetText(col, 0, encabezados[col - 1]);
        // Three rows of form A and one of form B, with type X repeated inside A, so that both
        // kinds of repeat occur: a form that goes on and a type that goes on.
        const QStringList formas = {"A", "A", "A", "B"}, tipos = {"X", "X", "Y", "Z"};
        for (int r = 1; r <= 4; ++r) {
            g->SetText(1, r, formas[r - 1]);
            g->SetText(2, r, tipos[r - 1]);
            // The totals are 100, 200, 300 and 400, different in each row, so the check below can
            // tell which row's figure was kept.
            g->SetText(3, r, QString::number(100 * r));
        }
        // A repeated form or type is blanked and the first row of its run keeps the text. Type Y
        // in row 3 stays because it is new, although its form is blank there. Of the totals, 100
        // stays for A and 400 for B, while 200 and 300 go, as they stand on continuing rows.
        c.FormatearTotales();
        QCOMPARE(tst_CajaInterno::Columna(g, 1), QStringList({"A", "", "", "B"}));
        QCOMPARE(tst_CajaInterno::Columna(g, 2), QStringList({"X", "", "Y", "Z"}));
        QCOMPARE(tst_CajaInterno::Columna(g, 3), QStringList({"100", "", "", "400"}));
        // Rows 1 and 4 open a form, so they carry the grey background and the solid border. Row 2,
        // checked after the loop, continues form A and must not be grey.
        for (int r : {1, 4}) {
            QCOMPARE(g->Efectivo(1, r).fondo, QColor(0xE0, 0xE0, 0xE0));
            QCOMPARE(g->Efectivo(3, r).bordes[1].estilo, EstiloBorde::Solido);
        }
        QVERIFY(g->Efectivo(1, 2).fondo != QColor(0xE0, 0xE0, 0xE0));
    }

    void preliminarYCierreDefinitivo()
    {
        Caja::Base b;
        // Counts the user's movements at the agency that no closing has taken yet, limited to the
        // types that belong to the agency's cash box. The same query runs before and after the
        // final closing, so it has to be above zero first for the later zero to mean anything.
        const QString abiertos = QStringLiteral(
            "SELECT count(*) FROM Agencias_CtaCte c JOIN Agencias_Movimientos_Tipos t ON t.Empresa = c.Empresa AND t.Codigo = c.Tipo "
            "WHERE c.Agencia = 'RET001' AND c.Usuario = 'SUPERV' AND c.CierreCaja IS NULL AND t.CajaAgencia = 1");
        QVERIFY(b.Valor(abiertos).toInt() > 0);
        frmCaja c;
        tst_CajaInterno::AbrirCaja(c, b.app);
        // The last cash box comes selected with its closing and totals.
        QVERIFY(c.cboCaja->count() > 0);
        QCOMPARE(c.griCaja->MaxRows(), 1);
        QVERIFY(c.griCajaEmpresa->MaxRows() > 0);

        // A preliminary goes by the number -1, both in the combo and in the first column of the
        // grid, and that value separates it from a numbered closing in the steps below.
        c.cmdPreliminar_Click();
        QCOMPARE(c.cboCaja->currentText(), QStringLiteral("-1"));
        QCOMPARE(c.griCaja->GetText(1, 1), QStringLiteral("-1"));
        QString forma = QStringLiteral("Forma");
        const int colForma = FuncionesVarias::GrillaBuscarColumna(c.griCajaEmpresa, forma);
        QStringList formas;
        // The form stands on the first row of its group and is blank below it, so blanks are
        // skipped. The first four characters are the code, which leaves one entry per form in the
        // order the grid shows them.
        for (const QString& f : tst_CajaInterno::Columna(c.griCajaEmpresa, colForma))
            if (!f.isEmpty())
                formas << f.left(4);
        QCOMPARE(formas, QStringList({"DEBI", "EFEC", "TARJ"}));
        // The amounts read as money, as the other cash windows show it.
        for (const char* columna : {"Importe", "Total"})
            for (int r = 1; r <= c.griCajaEmpresa->MaxRows(); ++r) {
                // The text is read as an amount and written out again as money. The two match only
                // if the cell was already in that format, so a bare 1234.5 would fail here.
                const QString texto = VentanasDeCaja::Celda(c.griCajaEmpresa, columna, r);
                if (!texto.isEmpty())
                    QCOMPARE(texto, Importe::LeerO(texto).Mostrado());
            }
        QCOMPARE(VentanasDeCaja::Celda(c.griCaja, "Total", 1), Importe::LeerO(VentanasDeCaja::Celda(c.griCaja, "Total", 1)).Mostrado());
        // Slot 4 of the formulas is the title, and it follows the number passed in rather than
        // what the window has selected: -1 gives the preliminary's title, and a closing's number,
        // further down, the closing's.
        QCOMPARE(c.FormulasReporte(QStringLiteral("-1"), QString()).at(4),
                 QStringLiteral("Titulo = 'Preliminar de Caja de Venta Comun '"));
        // Found again by the day, the preliminary still prints as one; a final closing as a closing.
        QVERIFY(Usuario::Mostrar(&c));
        // Choosing the search by day empties the combo but still lists the preliminary. The title
        // therefore has to be worked out from the number in the grid row, because the combo no
        // longer says what is shown.
        QVERIFY(Usuario::Pulsar(c.optFecha));
        QVERIFY(c.cboCaja->currentText().trimmed().isEmpty());
        QCOMPARE(c.griCaja->GetText(1, 1), QStringLiteral("-1"));
        QCOMPARE(c.FormulasReporte(c.griCaja->GetText(1, 1), QString()).at(4),
                 QStringLiteral("Titulo = 'Preliminar de Caja de Venta Comun '"));
        // Read before the final closing below, so this is the number of an earlier closing and not
        // of the one this test makes.
        const QString anterior = b.Valor(QStringLiteral("SELECT max(Numero) FROM Cajas_Cierres WHERE Agencia = 'RET001' AND Usuario = 'SUPERV'"));
        QCOMPARE(c.FormulasReporte(anterior, QString()).at(4), QStringLiteral("Titulo = 'Cierre de Caja de Venta Comun '"));

        // The answer is prepared before the click, because the final closing asks its question
        // while cmdNuevo_Click is still running.
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        c.cmdNuevo_Click();
        // The final closing takes the open movements and also removes the preliminary, so both
        // counts drop to zero.
        QCOMPARE(b.Valor(abiertos).toInt(), 0);
        QCOMPARE(b.Valor(QStringLiteral("SELECT count(*) FROM Cajas_Preliminares")).toInt(), 0);
        // Read again after the closing, so this is the new number. The combo entry is compared
        // with a space after the number, so that 12 is not taken for the start of 123.
        const QString numero = b.Valor(QStringLiteral("SELECT max(Numero) FROM Cajas_Cierres WHERE Usuario = 'SUPERV'"));
        QCOMPARE(c.griCaja->GetText(1, 1), numero);
        QVERIFY(c.cboCaja->currentText().startsWith(numero + u' '));

        // Nothing left to close: the server's code 1 is shown without "Error ".
        Pruebas::LimpiarGanchos();
        // The record of messages was emptied just before, so the comparison can demand exactly one
        // text. The preliminary asks no question, hence no answer is prepared for it.
        c.cmdPreliminar_Click();
        QCOMPARE(Pruebas::TextosMostrados(), QStringList({"1 - No hay movimientos de caja pendientes de cierre"}));
        // Emptied once more, and the answer given again, because this path asks first. The
        // question is recorded ahead of the refusal, so the last text is the one compared. Here
        // the same code 1 does carry the word Error in front.
        Pruebas::LimpiarGanchos();
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        c.cmdNuevo_Click();
        QCOMPARE(Pruebas::TextosMostrados().last(), QStringLiteral("Error 1 - No hay movimientos de caja pendientes de cierre"));
    }

    // The final closing refused: by the server for any reason, or because
    // another session of the user closed the box meanwhile. The refusal is
    // the only message after the question; nothing is closed and the window
    // shows the box as it was.
    void cierreRechazado_data()
    {
        // The flag chooses how the refusal comes about: false makes the server answer with an
        // error, true lets another session take the movements first. The message is the full text
        // the user must see.
        QTest::addColumn<bool>("entretanto");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("rechazo del servidor") << false << "Error 2 - La caja de la agencia está bloqueada";
        QTest::newRow("cerrada entretanto") << true << "Error 1 - No hay movimientos de caja pendientes de cierre";
    }
    void cierreRechazado()
    {
        QFETCH(bool, entretanto);
        QFETCH(QString, mensaje);
        Caja::Base b;
        const QString abiertos = QStringLiteral(
            "SELECT count(*) FROM Agencias_CtaCte c JOIN Agencias_Movimientos_Tipos t ON t.Empresa = c.Empresa AND t.Codigo = c.Tipo "
            "WHERE c.Agencia = 'RET001' AND c.Usuario = 'SUPERV' AND c.CierreCaja IS NULL AND t.CajaAgencia = 1");
        frmCaja c;
        tst_CajaInterno::AbrirCaja(c, b.app);
        QVERIFY(Usuario::Mostrar(&c));
        const QString caja = c.cboCaja->currentText();
        const QString cierres = b.Valor(QStringLiteral("SELECT count(*) FROM Cajas_Cierres"));
        const QString antes = b.Valor(abiertos);
        // One of the two is filled, depending on the data row. They are held outside the if so
        // that whichever was made is still alive when the button is pressed, and they are
        // destroyed before the window and the database object declared above them.
        std::unique_ptr<RechazoServidor> rechazo;
        std::unique_ptr<AntesDeLlamada> otro;
        // The lambda is tied to the closing procedure's name, so the movements are marked as
        // closed after the user pressed the button but before the server looks for them. The
        // procedure then finds nothing pending and answers with code 1.
        if (entretanto)
            otro = std::make_unique<AntesDeLlamada>(QStringLiteral("Cajas_Cierre_Generar5"), [&b] {
                b.Sql(QStringLiteral("UPDATE Agencias_CtaCte SET CierreCaja = 999999 WHERE Agencia = 'RET001' AND Usuario = 'SUPERV' "
                                     "AND CierreCaja IS NULL"));
            });
        else
            rechazo = std::make_unique<RechazoServidor>(QStringLiteral("Cajas_Cierre_Generar5"), mensaje.mid(10), RechazoServidor::Forma::Respuesta, 2);
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QVERIFY(Usuario::Pulsar(c.cmdNuevo));
        // The whole list is compared, so a second message after the refusal, or a missing
        // question, fails as well.
        QCOMPARE(Pruebas::TextosMostrados(), (QStringList{"¿Está seguro que desea generar un nuevo Cierre de Caja?", mensaje}));
        QCOMPARE(b.Valor(QStringLiteral("SELECT count(*) FROM Cajas_Cierres")), cierres);
        // Compared for the server's refusal only. In the other case the lambda itself marked the
        // movements as closed, so the count has changed for a reason that is not the window's
        // doing.
        if (rechazo)
            QCOMPARE(b.Valor(abiertos), antes);
        QCOMPARE(c.cboCaja->currentText(), caja);
    }

    // The preliminary is a row in the database and not just a view in the window, so closing the
    // window has to delete it. The count of 1 before closing shows there was something to delete.
    void cerrarPorElMarcoDescartaElPreliminar()
    {
        Caja::Base b;
        frmCaja c;
        tst_CajaInterno::AbrirCaja(c, b.app);
        c.cmdPreliminar_Click();
        QCOMPARE(b.Valor(QStringLiteral("SELECT count(*) FROM Cajas_Preliminares WHERE Usuario = 'SUPERV'")).toInt(), 1);
        c.close();
        QVERIFY(!c.isVisible());
        QCOMPARE(b.Valor(QStringLiteral("SELECT count(*) FROM Cajas_Preliminares WHERE Usuario = 'SUPERV'")).toInt(), 0);
    }

    // Escape and the return button both have to close the window. The first window leaves with a
    // preliminary pending, so Escape must drop it too; the second has none and leaves by the
    // button.
    void volverYEscapeCierranUnaSolaVez()
    {
        Caja::Base b;
        frmCaja c;
        tst_CajaInterno::AbrirCaja(c, b.app);
        c.cmdPreliminar_Click();
        QTest::keyClick(&c, Qt::Key_Escape);
        QVERIFY(!c.isVisible());
        QCOMPARE(b.Valor(QStringLiteral("SELECT count(*) FROM Cajas_Preliminares WHERE Usuario = 'SUPERV'")).toInt(), 0);
        frmCaja d;
        tst_CajaInterno::AbrirCaja(d, b.app);
        d.cmdVolver->click();
        QVERIFY(!d.isVisible());
    }

    // The closings searched by days typed as a user types them, around a
    // day forty days back holding two closings made in its first and last
    // minute: each is the day's, the days beside it hold none, an inverted
    // range is refused with both grids emptied, a range to today lists them
    // with the demo's.
    void busquedaPorDias_data()
    {
        // The days are offsets from the day forty days back. An offset of 40 is therefore today,
        // and 0 to -1 is a range whose end comes before its start.
        QTest::addColumn<int>("desde");
        QTest::addColumn<int>("hasta");
        QTest::addColumn<bool>("invertido");
        QTest::addColumn<int>("cantidad");  // -1: those the table holds (the demo's too)
        QTest::newRow("el día") << 0 << 0 << false << 2;
        QTest::newRow("el día anterior") << -1 << -1 << false << 0;
        QTest::newRow("el día siguiente") << 1 << 1 << false << 0;
        QTest::newRow("invertido por un día") << 0 << -1 << true << 0;
        QTest::newRow("hasta hoy") << 0 << 40 << false << -1;
    }
    void busquedaPorDias()
    {
        QFETCH(int, desde);
        QFETCH(int, hasta);
        QFETCH(bool, invertido);
        QFETCH(int, cantidad);
        Caja::Base b;
        // The day is worked out from the clock the program uses, so the offset of 40 in the data
        // lands on the same today as the window's.
        const QDate dia = RelojSistema::Hoy().addDays(-40);
        const QString texto = dia.toString(Qt::ISODate);
        // One closing half a minute after midnight and one half a minute before the next. A search
        // that compared the end of the range with midnight of that day would find the first and
        // lose the second.
        b.Sql(QStringLiteral("INSERT INTO Cajas_Cierres (Agencia, Usuario, Fecha) VALUES ('RET001', 'SUPERV', '%1 00:00:30'), "
                             "('RET001', 'SUPERV', '%1 23:59:30')").arg(texto));
        // The expected count comes from the table by calendar day. For the inverted range BETWEEN
        // has its limits the wrong way round and finds nothing, which gives the zero expected
        // there.
        const int esperadas = b.Valor(QStringLiteral("SELECT count(*) FROM Cajas_Cierres WHERE Agencia = 'RET001' AND Usuario = 'SUPERV' "
                                                     "AND date(Fecha) BETWEEN '%1' AND '%2'")
                                          .arg(dia.addDays(desde).toString(Qt::ISODate), dia.addDays(hasta).toString(Qt::ISODate)))
                                  .toInt();
        // Checks the data before the window is tried: the demo must have no closings of its own on
        // the days with a fixed count, while the range to today must hold more than the two added
        // above.
        if (cantidad >= 0)
            QCOMPARE(esperadas, cantidad);
        else
            QVERIFY(esperadas > 2);
        frmCaja c;
        tst_CajaInterno::AbrirCaja(c, b.app);
        QVERIFY(Usuario::Mostrar(&c));
        // The grid must have rows before the search, otherwise the rows that expect zero would
        // pass without the search emptying anything.
        QVERIFY(c.griCaja->MaxRows() > 0);
        // Types the date over the old one and leaves the field with Tab. It returns false if
        // either step fails, so the caller can wrap it in QVERIFY.
        const auto escribir = [](fpDateTime* f, const QDate& d) {
            return Usuario::EscribirSobre(f, d.toString(QStringLiteral("dd/MM/yyyy"))) && Usuario::Tab();
        };
        QVERIFY(escribir(c.txtDesde, dia.addDays(desde)));
        QVERIFY(escribir(c.txtHasta, dia.addDays(hasta)));
        // The test does not press this option itself: typing the days has to select the search by
        // day.
        QVERIFY(c.optFecha->isChecked());
        // Compared with the flag rather than just looked for, so the refusal must be shown for the
        // inverted range and must be absent in the other cases.
        QCOMPARE(Pruebas::TextosMostrados().contains(QStringLiteral("El rango fechas Desde - Hasta  no es el correcto")), invertido);
        QCOMPARE(c.griCaja->MaxRows(), esperadas);
        // With no closing listed there is nothing to detail, so the totals grid has to be empty
        // too. Returning here also keeps the checks below from reading rows that do not exist.
        if (invertido || esperadas == 0) {
            QCOMPARE(c.griCajaEmpresa->MaxRows(), 0);
            return;
        }
        // The latest first: the last minute of the day before its first.
        if (hasta == 0)
            QCOMPARE(QStringList({c.griCaja->GetText(2, 1), c.griCaja->GetText(2, 2)}),
                     QStringList({dia.toString(QStringLiteral("dd/MM/yyyy 23:59")), dia.toString(QStringLiteral("dd/MM/yyyy 00:00"))}));
        else
            QCOMPARE(c.griCaja->GetText(2, esperadas), dia.toString(QStringLiteral("dd/MM/yyyy 00:00")));
    }

    // Walks through the check boxes in an order that matters, since each step starts from the
    // state the last one left. Printing by company opens the first three options, and ordering by
    // user, together with new sheet and summary, opens the other two.
    void reglasDeLasOpciones()
    {
        Caja::Base b;
        frmCaja c;
        tst_CajaInterno::AbrirCaja(c, b.app);
        QVERIFY(!c.chkOrdenUsuario->isEnabled());
        c.chkImprimePorEmpresa->setChecked(true);
        QVERIFY(c.chkHojaNueva->isEnabled() && c.chkResumen->isEnabled() && c.chkOrdenUsuario->isEnabled());
        // Ordering by user needs the printing by company, so that box stays checked and is locked
        // while the order is on. The two remaining options are still closed, since new sheet and
        // summary are not checked yet.
        c.chkOrdenUsuario->setChecked(true);
        QVERIFY(c.chkImprimePorEmpresa->isChecked() && !c.chkImprimePorEmpresa->isEnabled());
        QVERIFY(!c.chkHojaSeparadas->isEnabled() && !c.chkResumenDetalle->isEnabled());
        c.chkHojaNueva->setChecked(true);
        c.chkResumen->setChecked(true);
        QVERIFY(c.chkHojaSeparadas->isEnabled() && c.chkResumenDetalle->isEnabled());
        c.chkResumenDetalle->setChecked(true);
        // Taking the summary away has to clear the detail box as well as disable it, otherwise a
        // hidden choice would still count when the report is chosen.
        c.chkResumen->setChecked(false);
        QVERIFY(!c.chkHojaSeparadas->isEnabled() && !c.chkResumenDetalle->isEnabled() && !c.chkResumenDetalle->isChecked());
        // Dropping the order by user unlocks the box that it held, but leaves it checked.
        c.chkOrdenUsuario->setChecked(false);
        QVERIFY(c.chkImprimePorEmpresa->isEnabled() && c.chkImprimePorEmpresa->isChecked());
        // New sheet is still checked at this point, so the loop proves that removing the printing
        // by company clears its dependents as well as disabling them. The failure text gives the
        // name of the box at fault.
        c.chkImprimePorEmpresa->setChecked(false);
        for (QCheckBox* x : {c.chkHojaNueva, c.chkResumen, c.chkOrdenUsuario, c.chkHojaSeparadas, c.chkResumenDetalle})
            QVERIFY2(!x->isEnabled() && !x->isChecked(), qPrintable(x->objectName()));
    }

    void archivoYFormulasDelReporte_data()
    {
        // The names in marcar are the object names of the check boxes, checked in the order
        // listed. Slot 9 stays empty unless the report goes by company, and slot 12 unless it also
        // goes by user.
        QTest::addColumn<bool>("generico");
        QTest::addColumn<QStringList>("marcar");
        QTest::addColumn<QString>("archivo");
        QTest::addColumn<QString>("slot9");
        QTest::addColumn<QString>("slot12");
        QTest::newRow("comun") << false << QStringList() << "Caja_Reporte7_Cargas.rpt" << "" << "";
        QTest::newRow("generico") << true << QStringList() << "CajaGenerica3_Cargas.rpt" << "" << "";
        QTest::newRow("por empresa") << false << QStringList({"chkImprimePorEmpresa", "chkHojaNueva"})
                                     << "Caja_ReportePorEmpresa3_Cargas.rpt" << "HojaNueva= 1" << "";
        // Only the order by user is checked here, yet the file is the one by company and user and
        // slot 9 is filled, because that option brings the printing by company with it. The other
        // two formulas come out as 0, not empty.
        QTest::newRow("por usuario") << true << QStringList({"chkOrdenUsuario"}) << "CajaGenericaPorEmpresaUsuario_Cargas.rpt"
                                     << "HojaNueva= 0" << "HojaSeparadas= 0";
        // The order by user and its two conditions come before the last two options, since those
        // are closed until then. With everything checked the report is the detailed one.
        QTest::newRow("detalle") << false
                                 << QStringList({"chkOrdenUsuario", "chkHojaNueva", "chkResumen", "chkHojaSeparadas", "chkResumenDetalle"})
                                 << "Caja_ReportePorEmpresaUsuario_Detalle_Cargas.rpt" << "HojaNueva= 1" << "HojaSeparadas= 1";
    }
    void archivoYFormulasDelReporte()
    {
        QFETCH(bool, generico);
        QFETCH(QStringList, marcar);
        QFETCH(QString, archivo);
        QFETCH(QString, slot9);
        QFETCH(QString, slot12);
        Caja::Base b;
        // Set before the window opens, so that the window works with this choice from the start.
        b.app.ReportesGenericos = generico;
        frmCaja c;
        tst_CajaInterno::AbrirCaja(c, b.app);
        // setChecked works on a disabled box too, so a data row can name the order by user without
        // first checking the printing by company.
        for (const QString& nombre : marcar)
            c.findChild<QCheckBox*>(nombre)->setChecked(true);
        QCOMPARE(c.ArchivoReporte(), archivo);
        // The number is passed with spaces around it to show that the formula holds it trimmed, as
        // '12'. The formulas are found by position, so the unused slot 8 must remain as an empty
        // text: without it slots 9 and 12 would move.
        const QStringList f = c.FormulasReporte(QStringLiteral(" 12 "), QStringLiteral("01/12/2026 21:00"));
        QCOMPARE(f.at(0), QStringLiteral("Usuario =  'SUPERV'"));
        QCOMPARE(f.at(2), QStringLiteral("Numero =  '12'"));
        QCOMPARE(f.at(7), QStringLiteral("fMuestraComprobanteDev= '1'"));
        QCOMPARE(f.at(8), QString());
        QCOMPARE(f.at(9), slot9);
        QCOMPARE(f.at(12), slot12);
    }

    void imprimeElCierreConSusParametros()
    {
        Caja::Base b;
        frmCaja c;
        tst_CajaInterno::AbrirCaja(c, b.app);
        QString pdf;
        // The preview is modal, so its script has to be in place before the print button is
        // clicked. The lambda runs while the preview is open, which is when the control still
        // holds the report's parameters.
        Plataforma::GanchoModal::Guionar("QPrintPreviewDialog", [&](QWidget*) {
            // Parameter 0 is the agency and parameter 2 the closing's number as the grid shows it.
            // A QCOMPARE that fails in here leaves the lambda and not the test, but the PDF text
            // then stays empty and the check after the click fails as well.
            QCOMPARE(b.control.StoredProcParam[0], QStringLiteral("RET001"));
            QCOMPARE(b.control.StoredProcParam[2], c.griCaja->GetText(1, 1));
            // The same report, to a PDF file.
            b.control.Destination = Plataforma::ControlReporte::crptToFile;
            b.control.PrintFileName = b.carpeta.filePath(QStringLiteral("cierre.pdf"));
            QCOMPARE(b.control.Ejecutar(), 0);
            pdf = Pruebas::TextoDePdf(b.control.PrintFileName);
        });
        c.cmdImprimir_Click();
        QVERIFY2(pdf.contains(QStringLiteral("Cierre de Caja de Venta Comun")), qPrintable(pdf));
        QVERIFY(pdf.contains(QStringLiteral("Total de la caja")));
        // After printing, the control must be left empty. It is shared by the program's reports,
        // so a file name or formula kept here would reach the next one.
        QCOMPARE(b.control.ReportFileName, QString());
        QCOMPARE(b.control.Formulas[0], QString());
    }

    void mantenerLaConfiguracionAlSalir_data()
    {
        QTest::addColumn<int>("respuesta");
        QTest::newRow("sí") << int(vb::vbYes);
        QTest::newRow("no") << int(vb::vbNo);
    }
    void mantenerLaConfiguracionAlSalir()
    {
        QFETCH(int, respuesta);
        Caja::Base b;
        {
            // The inner block destroys the first window before the second is opened. It closes
            // without a change and must ask nothing, which also shows that opening the window does
            // not count as changing the options.
            frmCaja c;
            tst_CajaInterno::AbrirCaja(c, b.app);
            c.close();
            QCOMPARE(Pruebas::TextosMostrados(), QStringList());  // nothing changed: nothing asked
        }
        frmCaja c;
        tst_CajaInterno::AbrirCaja(c, b.app);
        // This one change also checks the printing by company, so both settings are expected to
        // follow the answer below.
        c.chkOrdenUsuario->setChecked(true);
        Plataforma::GanchoMensajes::Responder(respuesta);
        c.close();
        const bool si = respuesta == vb::vbYes;
        QCOMPARE(b.app.RptCajaNumeracionUsuario, si);
        QCOMPARE(b.app.RptCajaPorEmpresa, si);
        // The default is an empty text, so after a No the key must be missing from the file, or
        // empty, and not hold "No". After a Yes it holds "Si".
        QCOMPARE(Plataforma::LeerPerfil(QStringLiteral("Reportes"), QStringLiteral("RptCajaNumeracionUsuario"), QString(), 256,
                                        ArchivoIni::Ruta()),
                 si ? QStringLiteral("Si") : QString());
        if (si) {
            // The separate sheets were not touched, yet their key is written as "No": keeping the
            // settings also stores options that are off.
            QCOMPARE(Plataforma::LeerPerfil(QStringLiteral("Reportes"), QStringLiteral("RptCajaHojaSeparada"), QString(), 256,
                                            ArchivoIni::Ruta()),
                     QStringLiteral("No"));
            // A third window has to come up with the kept choice and with the rule that goes with
            // it: the printing by company checked and locked.
            frmCaja otra;
            tst_CajaInterno::AbrirCaja(otra, b.app);
            QVERIFY(otra.chkOrdenUsuario->isChecked() && otra.chkImprimePorEmpresa->isChecked()
                    && !otra.chkImprimePorEmpresa->isEnabled());
        }
    }
};
ZOLM_PRUEBA(PruebaCierreCaja)

class PruebaTraficoCaja : public QObject {
    Q_OBJECT

    static QStringList Grupos(const frmTraficoCaja& h)
    {
        // Gives one text per group, its title, a colon and its links joined by commas, such as
        // "Reintegros:dxConsulta,dxARendir". One comparison of lists then covers the groups, the
        // links and the order of both.
        QStringList grupos;
        for (int g = 0; g < h.dxSideBar1->CantidadGrupos(); ++g)
            grupos << h.dxSideBar1->TituloGrupo(g) + u':' + h.dxSideBar1->Enlaces(g).join(u',');
        return grupos;
    }
    // Deletes the employee's rights in this subsystem except those described in quedan. That text
    // goes into the IN list as it stands, so it may be a list of quoted descriptions or a whole
    // SELECT.
    static void QuitarDerechos(Caja::Base& b, const QString& quedan)
    {
        b.Sql(QStringLiteral("DELETE FROM Seguridad_PermisosPersonal WHERE Legajo = 1001 AND SubSistema = 13 AND Accion NOT IN "
                             "(SELECT Accion FROM Seguridad_Acciones WHERE Descripcion IN (%1))")
                  .arg(quedan));
        // The rights were loaded when the base was built, so they have to be loaded again after
        // the delete. The hub must be created after this call.
        b.seguridad.CargarColleccionesPermisos();
    }

private Q_SLOTS:
    void init() { Pruebas::LimpiarGanchos(); }

    void barraLateralSegunLosDerechos_data()
    {
        QTest::addColumn<QString>("quedan");
        QTest::addColumn<QStringList>("grupos");
        // The subquery names the whole table of actions, so the delete finds nothing to remove and
        // the bar shows its full content.
        QTest::newRow("todos") << "SELECT Descripcion FROM Seguridad_Acciones"
                               << QStringList({"Movimientos:dxTablas,dxIngreso,dxImprimirListado,dxCierreCaja,dxCajaMovimientos,dxPEVMRendicion",
                                               "Reintegros:dxConsulta,dxARendir,dxComprobantes,dxOrganismosViales"});
        QTest::newRow("ninguno") << "''" << QStringList();
        // With no right left among the movements, that group goes altogether instead of staying as
        // a title without links.
        QTest::newRow("reintegros") << "'Reintegros', 'A Rendir'" << QStringList({"Reintegros:dxConsulta,dxARendir"});
        // Rights picked from both groups with gaps between them, to show that a link depends on
        // its own right and not on its neighbour's.
        QTest::newRow("vecinos") << "'Tipo Movimiento', 'PEVM Rendicion', 'Organismos Viales'"
                                 << QStringList({"Movimientos:dxTablas,dxPEVMRendicion", "Reintegros:dxOrganismosViales"});
    }
    void barraLateralSegunLosDerechos()
    {
        QFETCH(QString, quedan);
        QFETCH(QStringList, grupos);
        Caja::Base b;
        QuitarDerechos(b, quedan);
        frmTraficoCaja h;
        h.show();
        QCOMPARE(Grupos(h), grupos);
    }

    // Searched as a user searches: the days typed over the proposed ones, Buscar pressed.
    static bool Buscar(frmTraficoCaja& h, const QDate& desde, const QDate& hasta)
    {
        // The steps are chained, so the first one that fails stops the search and returns false.
        // Each date is left with Tab before the next control is used.
        return Usuario::EscribirSobre(h.fpFechaDesde, desde.toString(QStringLiteral("dd/MM/yyyy"))) && Usuario::Tab()
            && Usuario::EscribirSobre(h.fpFechaHasta, hasta.toString(QStringLiteral("dd/MM/yyyy"))) && Usuario::Tab()
            && Usuario::Pulsar(h.cmdAgenciaBuscar);
    }
    static QString Mostrado(const vaSpread* g, const char* columna, int fila)
    {
        // Reads the text from the grid's model, whose rows and columns start at 0 while the grid's
        // start at 1, hence the two subtractions. An unknown column gives an empty text. Nothing
        // is trimmed, so comparisons see the text exactly as the model gives it.
        QString nombre = QString::fromUtf8(columna);
        const int col = FuncionesVarias::GrillaBuscarColumna(g, nombre);
        return col < 1 ? QString() : g->model()->index(fila - 1, col - 1).data().toString();
    }
    // "Codigo Debe Haber Saldo" of each row as the grid shows it.
    static QStringList Filas(const frmTraficoCaja& h)
    {
        // An empty amount leaves its place between the bars. A payment of 250.50 reads
        // "GAS|$250.50||$1,234,317.39", with nothing under Haber.
        QStringList filas;
        for (int f = 1; f <= h.grdCaja->MaxRows(); ++f)
            filas << QStringList{Mostrado(h.grdCaja, "Codigo", f), Mostrado(h.grdCaja, "Debe", f), Mostrado(h.grdCaja, "Haber", f),
                                 Mostrado(h.grdCaja, "Saldo", f)}
                         .join(u'|');
        return filas;
    }
    // An agency of ZOL without movements, given four around a day: its balance
    // goes below zero on the day.
    static QString AgenciaConCuatroMovimientos(Caja::Base& b, const QDate& dia)
    {
        // Starting from an agency without movements, the balance is the sum of the four below and
        // nothing else, so the expected figures can be written out in the data.
        const QString agencia = b.Valor(QStringLiteral("SELECT min(a.Agencia) FROM Agencias a WHERE a.Empresa = 'ZOL' AND NOT EXISTS "
                                                       "(SELECT 1 FROM Agencias_CtaCte c WHERE c.Agencia = a.Agencia)"));
        const auto mov = [&](int dias, const char* hora, const char* tipo, const char* importe) {
            b.Sql(QStringLiteral("INSERT INTO Agencias_CtaCte (Empresa, Agencia, Fecha, Tipo, Comentario, Importe, Usuario, AltaFecha, "
                                 "FormaPago) VALUES ('ZOL', '%1', '%2 %3', '%4', '', %5, 'SUPERV', '%2 %3', 'EFEC')")
                      .arg(agencia, dia.addDays(dias).toString(Qt::ISODate), QLatin1String(hora), QLatin1String(tipo), QLatin1String(importe)));
        };
        // The four are inserted out of date order, so the rows come out as expected only if the
        // window sorts them by date. In order: 1,234,567.89 comes in, less 250.50 leaves
        // 1,234,317.39, less 1,235,000 leaves -682.61, and 5 more gives -677.61.
        mov(1, "00:00:00", "REC", "5");
        mov(0, "23:59:59", "GAS", "1235000");
        mov(-1, "10:00:00", "REC", "1234567.89");
        mov(0, "00:00:00", "GAS", "250.5");
        return agencia;
    }

    // The balance label and the rows on both sides of a day: the day's
    // first and last seconds are the day's, the running balance starts from
    // the one before the first day and shows below zero as the receipt does.
    void saldoYMovimientosEntreDosDias_data()
    {
        QTest::addColumn<int>("desde");
        QTest::addColumn<int>("hasta");
        QTest::addColumn<QString>("saldo");
        QTest::addColumn<QStringList>("filas");
        QTest::addColumn<QString>("mensaje");
        // The receipt of the day before is not listed but still counts: the first row shows
        // 1,234,317.39, which is 1,234,567.89 carried over less 250.50. Starting from zero it
        // would show -250.50.
        QTest::newRow("un día") << 0 << 0 << "-$682.61"
                                << QStringList{"GAS|$250.50||$1,234,317.39", "GAS|$1,235,000.00||-$682.61"} << "";
        QTest::newRow("el día anterior") << -1 << -1 << "$1,234,567.89" << QStringList{"REC||$1,234,567.89|$1,234,567.89"} << "";
        // The range ends on the day of the last receipt, dated at 00:00:00 exactly, so the first
        // second of the last day has to be included.
        QTest::newRow("hasta hoy") << -1 << 1 << "-$677.61"
                                   << QStringList{"REC||$1,234,567.89|$1,234,567.89", "GAS|$250.50||$1,234,317.39",
                                                  "GAS|$1,235,000.00||-$682.61", "REC||$5.00|-$677.61"}
                                   << "";
        // These days lie before the first movement, so the balance is a real zero and is shown as
        // such, together with the message. The inverted range below does not run, and its label
        // stays empty instead.
        QTest::newRow("sin movimientos") << -5 << -3 << "$0.00" << QStringList{} << "No existen datos entre las fechas especificadas.";
        QTest::newRow("invertido") << 0 << -1 << "" << QStringList{} << "La Fecha Desde,  Debe Ser Menor Que la Fecha *Hasta* ";
    }
    void saldoYMovimientosEntreDosDias()
    {
        QFETCH(int, desde);
        QFETCH(int, hasta);
        QFETCH(QString, mensaje);
        Caja::Base b;
        // The day is yesterday, so the movement one day later is dated at today's midnight and
        // does not lie in the future.
        const QDate dia = RelojSistema::Hoy().addDays(-1);
        // The agency is changed before the hub is created, because the hub proposes the
        // application's agency, as the check on the code below confirms.
        b.app.Agencia = AgenciaConCuatroMovimientos(b, dia);
        frmTraficoCaja h;
        QVERIFY(Usuario::Mostrar(&h));
        QCOMPARE(h.txtAgenciaCodigo->text(), b.app.Agencia);
        QCOMPARE(h.grdCaja->MaxRows(), 0);
        QVERIFY(Buscar(h, dia.addDays(desde), dia.addDays(hasta)));
        // QTEST fetches the expected value from the data column named in its second argument,
        // which is why saldo and filas have no QFETCH above.
        QTEST(h.lblSaldo->text(), "saldo");
        QTEST(Filas(h), "filas");
        QCOMPARE(Pruebas::TextosMostrados(), mensaje.isEmpty() ? QStringList() : QStringList{mensaje});
    }

    void unaBusquedaQueNoCorreNoDejaCifras()
    {
        Caja::Base b;
        frmTraficoCaja h;
        QVERIFY(Usuario::Mostrar(&h));
        QCOMPARE(h.txtAgenciaCodigo->text(), QStringLiteral("RET001"));
        QCOMPARE(h.txtAgenciaDescripcion->text(), QStringLiteral("Tráfico Retiro"));
        QVERIFY(Buscar(h, RelojSistema::Hoy().addDays(-3), RelojSistema::Hoy()));
        QVERIFY(h.grdCaja->MaxRows() > 10);
        // The label must repeat the balance of the last row, so the two figures cannot disagree
        // after a search.
        QCOMPARE(h.lblSaldo->text(), Mostrado(h.grdCaja, "Saldo", h.grdCaja->MaxRows()));
        // A search that cannot run leaves no figure of the last one.
        h.cmbEmpresa->SetText(QString());
        // The grid and the label were both filled just above. The search is now refused for want
        // of a company, and has to empty both instead of leaving figures that belong to other
        // filters.
        QVERIFY(Usuario::Pulsar(h.cmdAgenciaBuscar));
        QCOMPARE(h.grdCaja->MaxRows(), 0);
        QCOMPARE(h.lblSaldo->text(), QString());
        QCOMPARE(Pruebas::TextosMostrados().last(), QStringLiteral("Debe Seleccionar una empresa"));
    }

    // The side bar's links open their windows on the hub's company and
    // agency; a double click on a voucher payment ("R+") lists the vouchers
    // it paid, whose authorised amounts add up to it; on another row, nothing.
    void abreSusVentanas()
    {
        Caja::Base b;
        // Empties the record of requested windows, so that the openings counted and read below
        // come from this test.
        VentanaPendiente::Limpiar();
        frmTraficoCaja h;
        QVERIFY(Usuario::Mostrar(&h));
        const auto enlace = [&h](const QString& texto) { return VentanasDeCaja::Enlace(h, texto); };
        QString agencia;
        // The script is set before the link is clicked, because the closing window is modal and
        // the click does not return until it closes. The lambda notes the agency and then closes
        // the window itself.
        Plataforma::GanchoModal::Guionar("frmCaja", [&](QWidget* w) {
            agencia = static_cast<frmCaja*>(w)->txtAgencia->text();
            w->close();
        });
        QVERIFY(enlace(QStringLiteral("Cierre de Caja")));
        QCOMPARE(agencia, QStringLiteral("RET001"));
        QString ingreso;
        Plataforma::GanchoModal::Guionar("frmAgenciasCtaCteAlta", [&](QWidget* w) {
            // The company and the agency are read as properties by name, so the window's class is
            // not needed here.
            ingreso = w->property("Empresa").toString() + u' ' + w->property("Agencia").toString();
            w->close();
        });
        QVERIFY(enlace(QStringLiteral("Ingreso")));
        QCOMPARE(ingreso, QStringLiteral("ZOL RET001"));
        // This link is checked through the record of openings, which keeps the class asked for and
        // the properties given to it in order, the first being the right to add.
        QVERIFY(enlace(QStringLiteral("Organismos Viales")));
        const auto organismos = VentanaPendiente::Aperturas().last();
        QCOMPARE(organismos.Clase, QStringLiteral("frmEntidadesViales"));
        QCOMPARE(organismos.Propiedades.at(0).first, QStringLiteral("PermisoAlta"));
        QCOMPARE(organismos.Propiedades.at(0).second.toBool(), true);

        // The day of the demo's latest voucher payment at Retiro.
        const QString orden = b.Valor(QStringLiteral("SELECT max(c.MovimientoId) FROM Agencias_CtaCte c WHERE c.Empresa = 'ZOL' AND "
                                                     "c.Agencia = 'RET001' AND c.Tipo = 'R+'"));
        const QDate dia = QDate::fromString(b.Valor(QStringLiteral("SELECT date(Fecha) FROM Agencias_CtaCte WHERE MovimientoId = ") + orden),
                                            Qt::ISODate);
        QVERIFY(Usuario::Mostrar(&h));
        QVERIFY(Buscar(h, dia, dia));
        int fila = 0, otra = 0;
        // Looks for two rows: the one of the chosen payment, found by its order number, and one
        // whose code is not R+. A different R+ payment of the same day is taken for neither, since
        // a double click on it would open a window too.
        for (int r = 1; r <= h.grdCaja->MaxRows(); ++r) {
            if (Mostrado(h.grdCaja, "Orden", r).trimmed() == orden)
                fila = r;
            else if (Mostrado(h.grdCaja, "Codigo", r) != QLatin1String("R+"))
                otra = r;
        }
        QVERIFY(fila > 0 && otra > 0);
        // The count is taken before the double clicks. The payment's row has to add exactly one
        // opening, and the other row has to leave the count as it is.
        const qsizetype antes = VentanaPendiente::Aperturas().size();
        QVERIFY(Usuario::DobleClicCelda(h.grdCaja, 3, fila));
        QCOMPARE(VentanaPendiente::Aperturas().size(), antes + 1);
        const auto vales = VentanaPendiente::Aperturas().last();
        QCOMPARE(vales.Clase, QStringLiteral("frmReintegrosPorMovimiento"));
        // value(0) returns an empty pair when there are no properties, so a missing property fails
        // the comparison instead of stopping the program.
        QCOMPARE(vales.Propiedades.value(0).first, QStringLiteral("Orden"));
        QCOMPARE(vales.Propiedades.value(0).second.toString(), orden);
        // The movement is what its vouchers authorise.
        QVERIFY(b.Valor(QStringLiteral("SELECT count(*) FROM PersonalReintegros WHERE PagoOrden = ") + orden).toInt() > 0);
        // The sum is written with two decimals, read as an amount and shown as money, so that it
        // can be compared with the text under Debe in the grid.
        QCOMPARE(Importe::LeerO(b.Valor(QStringLiteral("SELECT printf('%.2f', sum(TotalAutorizado)) FROM PersonalReintegros WHERE PagoOrden = ")
                                        + orden))
                     .Mostrado(),
                 Mostrado(h.grdCaja, "Debe", fila));
        QVERIFY(Usuario::DobleClicCelda(h.grdCaja, 3, otra));
        QCOMPARE(VentanaPendiente::Aperturas().size(), antes + 1);
    }

    // The demo's cash adds up as an office's: no box (agency, company and
    // payment form, and each user's in it) below zero after any movement,
    // every paid voucher carried by the voucher payment that paid it, each
    // payment the sum of its vouchers, no movement or payment dated after now.
    void laCajaDeLaDemoCuadra()
    {
        Caja::Base b;
        // The window function keeps a running sum per box in order of date and number, adding or
        // subtracting by the type's Suma, and the outer query counts the moments below zero.
        // Amounts of +100, -130 and +50 end at 20, but pass through -30 and would be counted.
        QCOMPARE(b.Valor(QStringLiteral(
                     "SELECT count(*) FROM (SELECT sum(CASE WHEN t.Suma = 1 THEN c.Importe ELSE -c.Importe END) OVER (PARTITION BY "
                     "c.Empresa, c.Agencia, c.FormaPago ORDER BY c.Fecha, c.MovimientoId) AS Caja FROM Agencias_CtaCte c JOIN "
                     "Agencias_Movimientos_Tipos t ON t.Empresa = c.Empresa AND t.Codigo = c.Tipo WHERE t.CajaAgencia = 1) WHERE Caja < 0")),
                 QStringLiteral("0"));
        QVERIFY(b.Valor(QStringLiteral("SELECT count(*) FROM Agencias_CtaCte WHERE Tipo = 'DEP'")).toInt() > 0);
        // The vouchers of a day are paid by the clerk whose takings are in the
        // box that day: no box of a user, open (yesterday's and today's) or
        // closed, holds less than nothing of a payment form at any moment,
        // so no closing sums negative; the deposits take what the box holds.
        const QString cajasDeUsuario = QStringLiteral(
            "SELECT c.CierreCaja, c.FormaPago, round(sum(CASE WHEN t.Suma = 1 THEN c.Importe ELSE -c.Importe END) OVER (PARTITION BY "
            "c.Empresa, c.Agencia, upper(c.Usuario), coalesce(c.CierreCaja, 0), c.FormaPago ORDER BY c.Fecha), 2) AS Caja FROM "
            "Agencias_CtaCte c JOIN Agencias_Movimientos_Tipos t ON t.Empresa = c.Empresa AND t.Codigo = c.Tipo WHERE t.CajaAgencia = 1");
        // The text joins the count with the lowest balance. With no negative row the minimum is
        // null and becomes empty, hence "0 " with its space. If it fails, the message also shows
        // how far below zero a box went.
        QCOMPARE(b.Valor(QStringLiteral("SELECT count(*) || ' ' || coalesce(min(Caja), '') FROM (%1) WHERE Caja < 0").arg(cajasDeUsuario)),
                 QStringLiteral("0 "));
        // These three make sure that the checks have something to work on: cash still open, cash
        // deposits already closed, and voucher payments made by more than one user.
        QVERIFY(b.Valor(QStringLiteral("SELECT count(*) FROM (%1) WHERE CierreCaja IS NULL AND FormaPago = 'EFEC'").arg(cajasDeUsuario)).toInt() > 0);
        QVERIFY(b.Valor(QStringLiteral("SELECT count(*) FROM Agencias_CtaCte WHERE Tipo = 'DEP' AND FormaPago = 'EFEC' AND CierreCaja IS NOT NULL")).toInt() > 0);
        QVERIFY(b.Valor(QStringLiteral("SELECT count(DISTINCT upper(Usuario)) FROM Agencias_CtaCte WHERE Tipo = 'R+'")).toInt() > 1);
        // A paid voucher must be matched by a movement with its order number, of type R+, in the
        // same company and at the agency that paid it. Those without such a movement are counted.
        QCOMPARE(b.Valor(QStringLiteral("SELECT count(*) FROM PersonalReintegros r WHERE r.Estado = 'P' AND NOT EXISTS (SELECT 1 FROM "
                                        "Agencias_CtaCte c WHERE c.MovimientoId = r.PagoOrden AND c.Tipo = 'R+' AND c.Empresa = r.Empresa "
                                        "AND c.Agencia = r.PagadoAgencia)")),
                 QStringLiteral("0"));
        // The other direction: the amount of each payment against the sum of its vouchers. A
        // payment with no vouchers is compared with 0 thanks to coalesce, so it is counted as
        // wrong instead of vanishing in a comparison with null.
        QCOMPARE(b.Valor(QStringLiteral("SELECT count(*) FROM Agencias_CtaCte c WHERE c.Tipo = 'R+' AND round(c.Importe, 2) <> (SELECT "
                                        "round(coalesce(sum(r.TotalAutorizado), 0), 2) FROM PersonalReintegros r WHERE r.PagoOrden = "
                                        "c.MovimientoId)")),
                 QStringLiteral("0"));
        QVERIFY(b.Valor(QStringLiteral("SELECT count(*) FROM Agencias_CtaCte WHERE Tipo = 'R+'")).toInt() > 0);
        // Nothing of it is still to come.
        const QString ahora = RelojSistema::Ahora().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        // Dates written year first compare correctly as text, so a plain greater-than finds the
        // later ones. The three counts are joined by slashes, and a result such as 0/2/0 tells
        // which table holds the late rows.
        QCOMPARE(b.Valor(QStringLiteral("SELECT (SELECT count(*) FROM Agencias_CtaCte WHERE Fecha > '%1') || '/' || (SELECT count(*) "
                                        "FROM Personal_CtaCte WHERE Fecha > '%1') || '/' || (SELECT count(*) FROM PersonalReintegros "
                                        "WHERE PagadoFecha > '%1')").arg(ahora)),
                 QStringLiteral("0/0/0"));
    }
};
ZOLM_PRUEBA(PruebaTraficoCaja)

class PruebaCajaMovimientos : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { Pruebas::LimpiarGanchos(); }

    void porFormaDePago()
    {
        Caja::Base b;
        frmCajaMovimientos m;
        // The agency and the company are plain members of this window and have to be filled before
        // it is shown, since the labels checked below are expected to carry them.
        m.Agencia = QStringLiteral("RET001");
        m.Empresa = QStringLiteral("ZOL");
        m.show();
        QCOMPARE(m.lblEmpresa->text().left(3), QStringLiteral("ZOL"));
        QCOMPARE(m.lblAgencia->text().left(6), QStringLiteral("RET001"));
        QCOMPARE(m.cmbFormasPago->count(), 3);
        // Called with nothing chosen yet, the load must refuse with a message. The two boxes for
        // everything are then checked, and the same call fills the grid.
        m.CargarGrilla();
        QCOMPARE(Pruebas::TextosMostrados().last(), QStringLiteral("Debe seleccionar un tipo de movimiento o todos"));
        m.chkTiposMovTodos->setChecked(true);
        m.chkFormasPagoTodas->setChecked(true);
        m.CargarGrilla();
        // Kept as the measure for the filtered load further down, which must show some rows but
        // fewer than these.
        const int todas = m.grdMovimientos->MaxRows();
        QVERIFY(todas >= 6);
        QString cierre = QStringLiteral("Cierre de Caja");
        QVERIFY(FuncionesVarias::GrillaBuscarColumna(m.grdMovimientos, cierre) > 0);
        m.cmbFormasPago->SetListIndex(m.cmbFormasPago->findText(QStringLiteral("TARJ"), Qt::MatchStartsWith));
        // Qt emits activated for a choice made by the user and not when the index is set from
        // code, so the test emits it. The window answers by clearing the box for every form,
        // without which the filter would not apply.
        emit m.cmbFormasPago->activated(m.cmbFormasPago->currentIndex());
        QVERIFY(!m.chkFormasPagoTodas->isChecked());
        m.CargarGrilla();
        QVERIFY(m.grdMovimientos->MaxRows() > 0 && m.grdMovimientos->MaxRows() < todas);
        QString forma = QStringLiteral("Forma Pago");
        const int cForma = FuncionesVarias::GrillaBuscarColumna(m.grdMovimientos, forma);
        // The row count alone would not show that the right rows were left, so the form of each
        // one is checked.
        for (int r = 1; r <= m.grdMovimientos->MaxRows(); ++r)
            QCOMPARE(m.grdMovimientos->GetText(cForma, r), QStringLiteral("TARJ"));
        QStringList parametros;
        // The parameters are copied while the preview is open. If it did not open, the list would
        // be empty and the first comparison below would fail before position 4 is read.
        Plataforma::GanchoModal::Guionar("QPrintPreviewDialog", [&](QWidget*) {
            for (int i = 0; i < 5; ++i)
                parametros << b.control.StoredProcParam[i];
        });
        m.ImprimirMovimientos();
        QCOMPARE(parametros.mid(0, 2), QStringList({"ZOL", "RET001"}));
        QCOMPARE(parametros.at(4), QStringLiteral("TARJ"));
    }

    // A list wider than the window keeps the movement's number in sight
    // while it scrolls to the amount.
    void elNumeroQuedaALaVistaHastaElImporte()
    {
        Caja::Base b;
        // The long comment widens its column until the list no longer fits the window, which the
        // check on the scroll bar's maximum confirms before anything is measured.
        b.Sql(QStringLiteral("UPDATE Agencias_CtaCte SET Comentario = 'Rendición de la boletería de la terminal por el turno de la "
                             "tarde, con los comprobantes de las ventas con tarjeta y el efectivo del cierre' "
                             "WHERE Empresa = 'ZOL' AND Agencia = 'RET001'"));
        frmCajaMovimientos m;
        m.Agencia = QStringLiteral("RET001");
        m.Empresa = QStringLiteral("ZOL");
        QVERIFY(Usuario::Mostrar(&m));
        QVERIFY(Usuario::Pulsar(m.chkTiposMovTodos));
        QVERIFY(Usuario::Pulsar(m.chkFormasPagoTodas));
        QVERIFY(Usuario::Pulsar(m.cmdBuscar));
        vaSpread* g = m.grdMovimientos;
        QVERIFY(g->MaxRows() > 0);
        QVERIFY(g->horizontalScrollBar()->maximum() > 0);
        // Scrolled fully to the right, the list would normally carry its number column out of
        // sight. Orden has to be visible all the same, along with Importe.
        g->horizontalScrollBar()->setValue(g->horizontalScrollBar()->maximum());
        Usuario::Asentar();
        for (const char* nombre : {"Orden", "Importe"}) {
            QString columna = QLatin1String(nombre);
            const int c = FuncionesVarias::GrillaBuscarColumna(g, columna);
            QVERIFY(c > 0);
            int x = 0, y = 0, ancho = 0, alto = 0;
            QVERIFY(g->GetCellPos(c, 1, &x, &y, &ancho, &alto));
            // The last pixel of a cell is x + ancho - 1, and QRect::right() is also the last pixel
            // inside, so both ends are compared inclusively. A cell cut off at either side fails,
            // and the text gives its name and span.
            QVERIFY2(x >= g->viewport()->geometry().left() && x + ancho - 1 <= g->viewport()->geometry().right(),
                     qPrintable(QStringLiteral("%1 at %2..%3").arg(nombre).arg(x).arg(x + ancho - 1)));
        }
    }
};
ZOLM_PRUEBA(PruebaCajaMovimientos)

#include "tst_Caja.moc"
