// The general traffic parameters editor: where each value shows, the yes/no
// dependency, the row-by-row save (a refused row applies nothing), the
// history, and the readers other windows ask single values through.
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "Administracion.h"
#include "Pruebas.h"
#include "RechazoServidor.h"
#include "Usuario.h"
#include "admin/frmParametrosGeneralesTrafico.h"
#include "platform/CuadroCombo.h"
#include "platform/Mensajes.h"
#include "platform/fpDateTime.h"
#include "platform/fpDoubleSingle.h"
#include "platform/fpLongInteger.h"
#include "platform/RelojSistema.h"
#include "platform/fpText.h"
#include "platform/vaSpread.h"
#include "ui/ParametrosGenerales.h"

using Administracion::Celda;

// Drives the general parameters editor against a demo server and reads the result back from the
// database. The grid holds the values of the whole list while the frame's fields edit the active
// row, so a typed value reaches the grid when its row is left. The tests therefore change rows
// through Ir, which raises the grid's signal directly, or through ClicEn, which clicks in a shown
// window. Aceptar then sends the list row by row to a temporary list and applies it as a whole,
// and the checks compare stored values, history rows and messages. The last test calls the
// single-value readers without the window.
class PruebaParametrosGenerales : public QObject {
    Q_OBJECT

    static int Fila(frmParametrosGeneralesTrafico& v, const QString& categoria, const QString& codigo)
    {
        // Rows count from 1 and row 0 holds the headings, so 0 can mean that no row has this
        // category and code.
        vaSpread* g = v.grdParametrosGeneralesTrafico;
        for (int f = 1; f <= g->MaxRows(); ++f)
            if (Celda(g, "Categoria", f) == categoria && Celda(g, "Codigo", f) == codigo)
                return f;
        return 0;
    }
    // Moves to a row as the user does: the grid's active row changes.
    static void Ir(frmParametrosGeneralesTrafico& v, int fila)
    {
        vaSpread* g = v.grdParametrosGeneralesTrafico;
        bool cancelar = false;
        // Read before SetActiveCell, which replaces it; the signal needs the row being left as
        // well as the new one.
        const int antes = g->ActiveRow();
        g->SetActiveCell(1, fila);
        // Raised by hand so the window stores the fields of the old row and shows the new one.
        // Without it the active row would move but the fields would still belong to the old row.
        // The cancel flag is not looked at.
        Q_EMIT g->LeaveCell(1, antes, 1, fila, &cancelar);
    }
    // The user clicks the parameter's name in the grid.
    static bool ClicEn(frmParametrosGeneralesTrafico& v, const QString& categoria, const QString& codigo)
    {
        // The column is found by its heading, so the click does not depend on the column order.
        // Without a "Nombre" heading the result is false and the caller's QVERIFY stops the test.
        vaSpread* g = v.grdParametrosGeneralesTrafico;
        for (int col = 1; col <= g->MaxCols(); ++col)
            if (g->GetText(col, 0) == "Nombre")
                return Usuario::ClicCelda(g, col, Fila(v, categoria, codigo));
        return false;
    }
    // The names of the fields in the frame's four places, top to bottom ("" for a free one).
    static QStringList Lugares(frmParametrosGeneralesTrafico& v)
    {
        // Column 1 of the frame's grid layout holds the fields, one per layout row.
        auto* capa = static_cast<QGridLayout*>(v.fraValores->layout());
        QStringList lugares;
        for (int i = 0; i < 4; ++i) {
            QLayoutItem* item = capa->itemAtPosition(i, 1);
            // A place is free when it has no item or its field is hidden. isHidden works here even
            // though the window itself may not be shown, where isVisible would call all four
            // places free.
            lugares << (item && item->widget() && !item->widget()->isHidden() ? item->widget()->objectName() : QString());
        }
        return lugares;
    }

private Q_SLOTS:
    void cadaValorEnSuLugar_data()
    {
        QTest::addColumn<QString>("categoria");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QStringList>("lugares");
        // Places fill from the top without gaps in the order real, text, integer, date, so a
        // field's position depends on which values the parameter uses.
        QTest::newRow("real, texto y entero") << "FPAG" << "TARJ" << QStringList{"fpValorReal", "txtValorChar", "fpValorInt", ""};
        QTest::newRow("entero y fecha: el entero arriba") << "ABIE" << "VIGE" << QStringList{"fpValorInt", "fpValorDate", "", ""};
        QTest::newRow("texto y fecha") << "VENT" << "CIER" << QStringList{"txtValorChar", "fpValorDate", "", ""};
        // A yes/no parameter keeps its value in the integer, but a check box takes the place of
        // the number field.
        QTest::newRow("sí o no") << "FPAG" << "EFEC" << QStringList{"chkValorInt", "", "", ""};
        QTest::newRow("sólo real") << "REIN" << "TOPE" << QStringList{"fpValorReal", "", "", ""};
    }
    void cadaValorEnSuLugar()
    {
        QFETCH(QString, categoria);
        QFETCH(QString, codigo);
        Administracion::Cliente c;
        frmParametrosGeneralesTrafico v;
        QVERIFY(v.Cargar());
        QCOMPARE(v.EmpresaEnUso(), QString("ZOL"));
        QCOMPARE(v.windowTitle(), QString("Parámetros Generales Trafico - Empresa ZOL"));
        const int fila = Fila(v, categoria, codigo);
        // Guards against 0, which would send Ir to the heading row.
        QVERIFY(fila > 0);
        Ir(v, fila);
        QCOMPARE(v.FilaMostrada(), fila);
        QTEST(Lugares(v), "lugares");
        // The lblPos labels mark with "1" the places in use, and their count must agree with the
        // fields seen. For FPAG/TARJ three of the four places have a field, so 4 - 1 = 3 labels
        // read "1".
        int tomados = 0;
        for (QLabel* l : v.lblPos)
            tomados += l->text() == "1";
        QCOMPARE(tomados, int(Lugares(v).size() - Lugares(v).count(QString())));
    }

    void losValoresMuestranSusLimites()
    {
        Administracion::Cliente c;
        frmParametrosGeneralesTrafico v;
        QVERIFY(v.Cargar());
        Ir(v, Fila(v, "FPAG", "TARJ"));
        QCOMPARE(v.lblDescValorReal->text(), QString("Recargo %"));
        QCOMPARE(v.fpValorReal->Valor(), 2.5);
        // SetValue answers false for a value outside the parameter's own limits. The surcharge
        // refuses 16; the instalments refuse 13 and take 12, so 12 is the highest they accept.
        QVERIFY(!v.fpValorReal->SetValue("16"));
        QCOMPARE(v.fpValorInt->Valor(), 3);
        QVERIFY(!v.fpValorInt->SetValue("13"));
        QVERIFY(v.fpValorInt->SetValue("12"));
        QCOMPARE(v.txtValorChar->text(), QString("VISA"));
        // A stored 01/01/1900 is no date; an empty one as well.
        Ir(v, Fila(v, "FPAG", "EFEC"));
        QVERIFY(v.fpValorDate->Vacio());
    }

    void paradosDependeDeSoloIda()
    {
        Administracion::Cliente c;
        frmParametrosGeneralesTrafico v;
        QVERIFY(v.Cargar());
        const int vsen = Fila(v, "ABIE", "VSEN"), vpar = Fila(v, "ABIE", "VPAR");
        // Starting point: with VSEN not ticked, VPAR can be edited and is off.
        Ir(v, vpar);
        QVERIFY(v.chkValorInt->isEnabled());
        QVERIFY(!v.chkValorInt->isChecked());
        Ir(v, vsen);
        v.chkValorInt->setChecked(true);
        Ir(v, vpar);
        // The tick reached the grid only because the row was left; VPAR is judged by that stored
        // cell, as the check box now shows VPAR itself.
        QCOMPARE(Celda(v.grdParametrosGeneralesTrafico, "ValorInt", vsen), QString("1"));
        // With VSEN on, VPAR is forced on and locked, so the user cannot untick it.
        QVERIFY(!v.chkValorInt->isEnabled());
        QVERIFY(v.chkValorInt->isChecked());
        Ir(v, vsen);
        v.chkValorInt->setChecked(false);
        Ir(v, vpar);
        // Clearing VSEN unlocks VPAR again. Whether VPAR stays ticked is not fixed by this test.
        QVERIFY(v.chkValorInt->isEnabled());
    }

    void grabarAplicaLaListaEntera()
    {
        Administracion::Cliente c;
        frmParametrosGeneralesTrafico v;
        QVERIFY(v.Cargar());
        vaSpread* g = v.grdParametrosGeneralesTrafico;
        Ir(v, Fila(v, "FPAG", "TARJ"));
        QVERIFY(v.fpValorReal->SetValue("5.50"));
        v.txtValorChar->setText("MASTER");
        Ir(v, Fila(v, "ABIE", "VIGE"));
        // A null date empties the field, and it must be stored as NULL and not as some minimum
        // date.
        v.fpValorDate->SetFecha(QDate());
        // The cash payment form is always on, whatever the grid holds.
        for (int col = 1; col <= g->MaxCols(); ++col)
            if (g->GetText(col, 0) == "ValorInt")
                g->SetText(col, Fila(v, "FPAG", "EFEC"), "0");
        // Counted before saving, so the check below does not depend on how many history rows the
        // demo data brings.
        const int historia = c.Valor("SELECT count(*) FROM ParametrosGeneralesTraficoHist").toInt();
        // The script is set before MostrarModal because that call returns only once the window
        // closes; here Aceptar closes it from inside the script.
        Plataforma::GanchoModal::Guionar("frmParametrosGeneralesTrafico", [&](QWidget*) { v.cmdAceptar->click(); });
        Plataforma::MostrarModal(&v);
        QVERIFY(!v.isVisible());
        QCOMPARE(Administracion::Mensajes(), QStringList());
        // The three-string arg fills the column, the category and the parameter in one go.
        const QString base = "SELECT %1 FROM ParametrosGeneralesTrafico WHERE Empresa = 'ZOL' AND Categoria = '%2' AND Parametro = '%3'";
        QCOMPARE(c.Valor(base.arg("ValorReal", "FPAG", "TARJ")), QString("5.5"));
        QCOMPARE(c.Valor(base.arg("ValorTexto", "FPAG", "TARJ")), QString("MASTER"));
        QCOMPARE(c.Valor(base.arg("ValorInt", "FPAG", "EFEC")), QString("1"));
        QCOMPARE(c.Valor(base.arg("ValorDate", "ABIE", "VIGE")), QString("NULL"));
        // REIN/TOPE uses only the real value, and its unused integer is stored as 0, not as NULL.
        QCOMPARE(c.Valor(base.arg("ValorInt", "REIN", "TOPE")), QString("0"));
        // Two parameters changed: two history rows of the user.
        QCOMPARE(c.Valor("SELECT count(*) FROM ParametrosGeneralesTraficoHist").toInt(), historia + 2);
        // The highest HistoricoId is the row just written.
        QCOMPARE(c.Valor("SELECT Usuario FROM ParametrosGeneralesTraficoHist ORDER BY HistoricoId DESC LIMIT 1"), QString("SUPERV"));
    }

    void unaFilaRechazadaNoAplicaNada()
    {
        Administracion::Cliente c;
        frmParametrosGeneralesTrafico v;
        QVERIFY(v.Cargar());
        vaSpread* g = v.grdParametrosGeneralesTrafico;
        Ir(v, Fila(v, "FPAG", "TARJ"));
        QVERIFY(v.fpValorReal->SetValue("7"));
        // Leaving TARJ puts its 7 in the grid. It also keeps REIN/TOPE off the fields, so the cell
        // written next is not tied to a value on display.
        Ir(v, Fila(v, "VENT", "CIER"));
        // A value past the parameter's bounds, as no field would take it.
        for (int col = 1; col <= g->MaxCols(); ++col)
            if (g->GetText(col, 0) == "ValorReal")
                g->SetText(col, Fila(v, "REIN", "TOPE"), "999999");
        // Taken after the edits and before Aceptar. Equal prints at the end prove that the valid 7
        // of TARJ was not stored either, though only REIN/TOPE was wrong.
        const auto huellas = c.servidor.Huellas();
        Plataforma::GanchoModal::Guionar("frmParametrosGeneralesTrafico", [&](QWidget*) {
            v.cmdAceptar->click();
            QVERIFY(v.isVisible());
            // The refused save leaves the window open, so the script has to close it for
            // MostrarModal to return.
            v.cmdVolver->click();
        });
        Plataforma::MostrarModal(&v);
        QCOMPARE(Administracion::Mensajes(), QStringList{"Error durante el alta de parametros"});
        QCOMPARE(c.servidor.Huellas(), huellas);
    }

    // The user types the card's surcharge and name and the open tickets'
    // validity, then Aceptar; the server refuses a row or the whole list:
    // its message alone, the window open as the user left it, nothing stored
    // (the rows sent before the refusal are not applied); the next Aceptar
    // stores what was typed.
    void unaGrabacionRechazadaConservaLoTipeado_data()
    {
        QTest::addColumn<QString>("procedimiento");
        // The form of refusal travels as an int in the table and is cast back to the enum when the
        // refusal is built.
        QTest::addColumn<int>("forma");
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QString>("mostrado");
        using F = RechazoServidor::Forma;
        const QString otro = "Otro usuario modificó los parámetros de la empresa";
        QTest::newRow("la lista, con su respuesta") << "Parametros_Generales_Trafico_Ins2" << int(F::Respuesta) << 3 << otro;
        QTest::newRow("la lista, por un error") << "Parametros_Generales_Trafico_Ins2" << int(F::Error) << 1 << otro;
        // A row refused through its return value shows the same text as the row past its bounds in
        // the test above.
        QTest::newRow("una fila") << "Parametros_Generales_Trafico_Tmp_Ins" << int(F::Retorno) << 0
                                  << "Error durante el alta de parametros";
        QTest::newRow("una fila, por un error") << "Parametros_Generales_Trafico_Tmp_Ins" << int(F::Error) << 1 << otro;
    }
    void unaGrabacionRechazadaConservaLoTipeado()
    {
        QFETCH(QString, procedimiento);
        QFETCH(int, forma);
        QFETCH(int, codigo);
        QFETCH(QString, mostrado);
        Administracion::Cliente c;
        frmParametrosGeneralesTrafico v;
        QVERIFY(Usuario::Mostrar(&v));
        QVERIFY(ClicEn(v, "FPAG", "TARJ"));
        QVERIFY(Usuario::EscribirSobre(v.fpValorReal, "5.50"));
        QVERIFY(Usuario::EscribirSobre(v.txtValorChar, "MASTER"));
        // Takes the focus out of the last field, so the typed text is settled before another row
        // is clicked.
        QVERIFY(Usuario::Tab());
        // Counted from the program's own clock, so the date stays ten days ahead whenever the test
        // runs.
        const QString desde = RelojSistema::Hoy().addDays(10).toString("dd/MM/yyyy");
        QVERIFY(ClicEn(v, "ABIE", "VIGE"));
        QVERIFY(Usuario::EscribirSobre(v.fpValorDate, desde));
        QVERIFY(Usuario::Tab());
        const auto huellas = c.servidor.Huellas();
        const int historia = c.Valor("SELECT count(*) FROM ParametrosGeneralesTraficoHist").toInt();
        // Drops messages gathered so far; the list compared below must hold the refusal alone.
        Pruebas::LimpiarGanchos();
        {
            // The refusal lasts as long as this object. Its block ends before the second Aceptar,
            // which then reaches the real procedure.
            RechazoServidor r(procedimiento, mostrado, RechazoServidor::Forma(forma), codigo);
            // A row refused past the first ones: those already sent wait in the session's list.
            if (procedimiento.endsWith("_Tmp_Ins"))
                r.DesdeLaLlamada(4);
            QVERIFY(Usuario::Pulsar(v.cmdAceptar));
            QCOMPARE(r.Rechazadas(), 1);
            // For a row, three calls pass and the fourth is refused: four calls and one refusal,
            // so sending stops there. For the whole list the first call is the refused one.
            QCOMPARE(r.Llamadas(), procedimiento.endsWith("_Tmp_Ins") ? 4 : 1);
        }
        QCOMPARE(Administracion::Mensajes(), QStringList{mostrado});
        QVERIFY(v.isVisible());
        // Checked before moving, while VIGE is still the row in the fields.
        QCOMPARE(v.fpValorDate->Fecha().toString("dd/MM/yyyy"), desde);
        QVERIFY(ClicEn(v, "FPAG", "TARJ"));
        // Read after coming back to the row, so the value comes from the grid and shows that the
        // refusal did not reload the list.
        QCOMPARE(v.fpValorReal->Valor(), 5.5);
        QCOMPARE(v.txtValorChar->text(), QString("MASTER"));
        QCOMPARE(c.servidor.Huellas(), huellas);
        QCOMPARE(c.Valor("SELECT count(*) FROM ParametrosGeneralesTraficoHist").toInt(), historia);

        Pruebas::LimpiarGanchos();
        // Nothing is typed again: what the window kept is enough. The rows left waiting by the
        // refused attempt must not disturb this save.
        QVERIFY(Usuario::Pulsar(v.cmdAceptar));
        QCOMPARE(Administracion::Mensajes(), QStringList());
        // Waits with the event loop running, since the window may close a little after the click
        // returns.
        QTRY_VERIFY(!v.isVisible());
        const QString base = "SELECT %1 FROM ParametrosGeneralesTrafico WHERE Empresa = 'ZOL' AND Categoria = '%2' AND Parametro = '%3'";
        // Joins both columns in one read: 5.5 and MASTER give "5.5MASTER".
        QCOMPARE(c.Valor(base.arg("ValorReal || ValorTexto", "FPAG", "TARJ")), QString("5.5MASTER"));
        QCOMPARE(c.Valor(base.arg("date(ValorDate)", "ABIE", "VIGE")), RelojSistema::Hoy().addDays(10).toString("yyyy-MM-dd"));
        // One row each for TARJ and VIGE; the refused attempt adds none.
        QCOMPARE(c.Valor("SELECT count(*) FROM ParametrosGeneralesTraficoHist").toInt(), historia + 2);
    }

    // The validity date typed as the user types it: the first day of the
    // field's range is no date (stored empty), the next one is; the last day
    // the field takes is stored as typed.
    void laFechaDeVigenciaEnSusBordes_data()
    {
        QTest::addColumn<QString>("tipeada");
        QTest::addColumn<QString>("guardada");
        // The same day that counts as no date when it is read from the database, so typing it and
        // storing nothing come to the same.
        QTest::newRow("01/01/1900: ninguna") << "01/01/1900" << "NULL";
        QTest::newRow("02/01/1900") << "02/01/1900" << "1900-01-02";
        QTest::newRow("31/12/2049, la última") << "31/12/2049" << "2049-12-31";
    }
    void laFechaDeVigenciaEnSusBordes()
    {
        QFETCH(QString, tipeada);
        Administracion::Cliente c;
        frmParametrosGeneralesTrafico v;
        QVERIFY(Usuario::Mostrar(&v));
        QVERIFY(ClicEn(v, "ABIE", "VIGE"));
        QVERIFY(Usuario::EscribirSobre(v.fpValorDate, tipeada));
        QVERIFY(Usuario::Tab());
        QVERIFY(Usuario::Pulsar(v.cmdAceptar));
        // The edge dates are taken without any message, including the one that ends up stored as
        // none.
        QCOMPARE(Administracion::Mensajes(), QStringList());
        QTRY_VERIFY(!v.isVisible());
        // date() drops the time, and coalesce turns a missing date into the text NULL so the
        // table's column can state it.
        QTEST(c.Valor("SELECT coalesce(date(ValorDate), 'NULL') FROM ParametrosGeneralesTrafico WHERE Empresa = 'ZOL' "
                      "AND Categoria = 'ABIE' AND Parametro = 'VIGE'"),
              "guardada");
    }

    void losHistoricosDelParametro()
    {
        Administracion::Cliente c;
        frmParametrosGeneralesTrafico v;
        QVERIFY(v.Cargar());
        Ir(v, Fila(v, "FPAG", "TARJ"));
        v.cmdVerHistoricos->click();
        vaSpread* h = v.grdHistoricos;
        // The demo data holds two earlier versions of this parameter.
        QCOMPARE(h->MaxRows(), 2);
        QStringList encabezados;
        for (int col = 1; col <= h->MaxCols(); ++col)
            encabezados << h->GetText(col, 0);
        // The value columns are headed with the parameter's own descriptions, so headings differ
        // from one parameter to another.
        QVERIFY(encabezados.contains("Recargo..."));
        QVERIFY(encabezados.contains("Cuotas..."));
        QVERIFY(encabezados.contains("Tarjeta..."));
        // indexOf counts from 0 and grid columns from 1. A missing heading gives -1 + 1 = 0, which
        // the next check rejects.
        const int fecha = int(encabezados.indexOf("VDate")) + 1;
        QVERIFY(fecha > 0);
        // TARJ has no date, so that column keeps its plain heading and is hidden with width 0.
        QCOMPARE(h->ColWidth(fecha), 0.0);
        // A new row shown empties the history; a parameter without one says so.
        Ir(v, Fila(v, "CONT", "ALCO"));
        QCOMPARE(h->MaxRows(), 0);
        v.cmdVerHistoricos->click();
        QCOMPARE(Administracion::Mensajes(), QStringList{"No hay datos para la consulta solicitada"});
    }

    // Newest first by the date itself, across a month and a year, where the
    // day-first text the grid shows would sort otherwise.
    void losHistoricosMasNuevosPrimero()
    {
        Administracion::Cliente c;
        // The demo history goes first, so only these four rows are listed. They are inserted in
        // neither date order nor its reverse, and two differ by one minute so that the time counts
        // too.
        c.Sql("DELETE FROM ParametrosGeneralesTraficoHist WHERE Categoria = 'FPAG' AND Parametro = 'TARJ';"
              "INSERT INTO ParametrosGeneralesTraficoHist (Empresa, Categoria, Parametro, ValorReal, ValorInt, ValorChar, Fecha,"
              " Usuario) VALUES ('ZOL', 'FPAG', 'TARJ', 1, 3, 'A', '2025-11-13 09:00:00', 'SUPERV'),"
              " ('ZOL', 'FPAG', 'TARJ', 2, 3, 'B', '2026-12-18 09:00:00', 'SUPERV'),"
              " ('ZOL', 'FPAG', 'TARJ', 3, 3, 'C', '2026-08-20 09:00:00', 'SUPERV'),"
              " ('ZOL', 'FPAG', 'TARJ', 4, 3, 'D', '2026-12-18 08:59:00', 'SUPERV')");
        frmParametrosGeneralesTrafico v;
        QVERIFY(v.Cargar());
        Ir(v, Fila(v, "FPAG", "TARJ"));
        QTest::mouseClick(v.cmdVerHistoricos, Qt::LeftButton);
        const vaSpread* h = v.grdHistoricos;
        QStringList fechas;
        for (int f = 1; f <= h->MaxRows(); ++f)
            fechas << Celda(h, "Fecha", f);
        // Sorted as text, newest first, 20/08/2026 would come before 18/12/2026; by date it comes
        // third. Insertion order reversed would put the 08:59 row first.
        QCOMPARE(fechas, (QStringList{"18/12/2026 09:00", "18/12/2026 08:59", "20/08/2026 09:00", "13/11/2025 09:00"}));
    }

    void elAvisoPorTipoDeServicioUnaVez()
    {
        Administracion::Cliente c;
        frmParametrosGeneralesTrafico v;
        QVERIFY(v.Cargar());
        vaSpread* g = v.grdParametrosGeneralesTrafico;
        const int comun = Fila(v, "PEVE", "COMU"), ejecutivo = Fila(v, "PEVE", "EJEC"), otra = Fila(v, "FPAG", "EFEC");
        for (const int fila : {comun, ejecutivo, otra, ejecutivo})
            Q_EMIT g->Click(1, fila);
        // Four clicks give exactly two notices although three of them fall on PEVE rows, so a
        // click on such a row can pass without one.
        QCOMPARE(Administracion::Mensajes(), QStringList(2, "Sólo se mostrara el registro según el tipo de servicio"));
    }

    void otraEmpresaRecargaLaLista()
    {
        Administracion::Cliente c;
        frmParametrosGeneralesTrafico v;
        QVERIFY(v.Cargar());
        Ir(v, Fila(v, "FPAG", "TARJ"));
        QVERIFY(v.fpValorReal->SetValue("9"));
        // The entries begin with the company code, so matching the start is enough. The change
        // comes from code on a window that was never shown, unlike the next test.
        v.cmbEmpresa->setCurrentIndex(v.cmbEmpresa->findText("RPA", Qt::MatchStartsWith));
        QCOMPARE(v.EmpresaEnUso(), QString("RPA"));
        // The title keeps the company the window was loaded with; only EmpresaEnUso follows the
        // combo.
        QCOMPARE(v.windowTitle(), QString("Parámetros Generales Trafico - Empresa ZOL"));
        Ir(v, Fila(v, "FPAG", "TARJ"));
        // The 9 typed under ZOL must not carry over to the other company's list.
        QCOMPARE(v.fpValorReal->Valor(), 2.5);
    }

    // A value typed, then another company chosen from the shown combo: asked
    // about once; "No" keeps the company and the value; "Sí" lists the other
    // company's values, nothing of the typed one stored.
    void otraEmpresaConValoresTipeadosPreguntaAntes()
    {
        Administracion::Cliente c;
        frmParametrosGeneralesTrafico v;
        QVERIFY(Usuario::Mostrar(&v));
        const QString zol = v.cmbEmpresa->currentText();
        const QString rpa = v.cmbEmpresa->itemText(v.cmbEmpresa->findText("RPA", Qt::MatchStartsWith));
        QVERIFY(ClicEn(v, "FPAG", "TARJ"));
        QVERIFY(Usuario::EscribirSobre(v.fpValorReal, "7.25"));
        QVERIFY(Usuario::Tab());
        const QString base = "SELECT ValorReal FROM ParametrosGeneralesTrafico WHERE Empresa = 'ZOL' AND Categoria = 'FPAG' AND Parametro = 'TARJ'";
        // Read before anything is answered, to compare with after the change of company.
        const QString guardado = c.Valor(base);

        Pruebas::LimpiarGanchos();
        // The answer is set beforehand because the question appears while the choice is still
        // being made.
        Plataforma::GanchoMensajes::Responder(vb::vbNo);
        QVERIFY(!Usuario::ElegirDeLista(v.cmbEmpresa, rpa));   // refused: the combo shows ZOL back
        // Taking the texts also empties the list, so the second check again expects a single
        // question.
        QCOMPARE(Pruebas::TomarTextosMostrados(), QStringList{Ventana::DeseaContinuar().Texto});
        QCOMPARE(v.cmbEmpresa->currentText(), zol);
        QCOMPARE(v.EmpresaEnUso(), QString("ZOL"));
        // Clicking the row again reads the value back from the grid, which shows that the list was
        // not reloaded after "No".
        QVERIFY(ClicEn(v, "FPAG", "TARJ"));
        QCOMPARE(v.fpValorReal->Valor(), 7.25);

        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QVERIFY(Usuario::ElegirDeLista(v.cmbEmpresa, rpa));
        QCOMPARE(Pruebas::TomarTextosMostrados(), QStringList{Ventana::DeseaContinuar().Texto});
        QCOMPARE(v.EmpresaEnUso(), QString("RPA"));
        // The freshly listed company starts with nothing pending, so the discarded value is no
        // longer counted as a change.
        QVERIFY(!v.HayCambiosSinGuardar());
        QCOMPARE(c.Valor(base), guardado);
    }

    void losLectores_data()
    {
        QTest::addColumn<QString>("esCheck");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<bool>("booleano");
        QTest::newRow("sí o no en 1") << "1" << "1" << true;
        QTest::newRow("sí o no en 0") << "1" << "0" << false;
        // For a yes/no parameter only 1 is true: 2 and -1 are false. For a plain number anything
        // other than 0 is true.
        QTest::newRow("sí o no en 2") << "1" << "2" << false;
        QTest::newRow("sí o no en -1") << "1" << "-1" << false;
        QTest::newRow("número 2") << "0" << "2" << true;
        QTest::newRow("número -1") << "0" << "-1" << true;
        QTest::newRow("número 0") << "0" << "0" << false;
        // The yes/no mark is compared untrimmed. " 1" is not "1", so the value 2 is read as a
        // number and gives true; with the blank ignored it would give false.
        QTest::newRow("con blanco no es sí o no") << " 1" << "2" << true;
    }
    void losLectores()
    {
        QFETCH(QString, esCheck);
        QFETCH(QString, valor);
        Administracion::Cliente c;
        // The mark is quoted to keep its blank, while the value goes in as a bare number. The date
        // is the same in all rows, as reading it must not depend on the yes/no mark.
        c.Sql("INSERT INTO ParametrosGeneralesTrafico (Empresa, Categoria, Parametro, IntEsCheck, ValorInt, ValorDate) "
              "VALUES ('ZOL', 'PRUE', 'BOOL', '" + esCheck + "', " + valor + ", '2027-02-14 00:00:00')");
        QTEST(ParametrosGenerales::ParametroGeneralBooleano("ZOL", "PRUE", "BOOL"), "booleano");
        QCOMPARE(ParametrosGenerales::ParametroGeneralFecha("ZOL", "PRUE", "BOOL").date(), QDate(2027, 2, 14));
        // A parameter that does not exist gives false and the zero date 30/12/1899, not an error,
        // so a caller cannot tell a missing one from an off one by the boolean.
        QVERIFY(!ParametrosGenerales::ParametroGeneralBooleano("ZOL", "PRUE", "NADA"));
        QCOMPARE(ParametrosGenerales::ParametroGeneralFecha("ZOL", "PRUE", "NADA"), QDateTime(QDate(1899, 12, 30), QTime(0, 0)));
    }
};

ZOLM_PRUEBA(PruebaParametrosGenerales)
#include "tst_ParametrosGenerales.moc"
