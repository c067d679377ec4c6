// The agency groups: the members of the chosen group, a new group with its
// colour (white refused, none asked for) and members, and a group modified.
#include <QColorDialog>
#include <QLabel>
#include <QPushButton>

#include "PreciosDePrueba.h"
#include "RechazoServidor.h"
#include "Usuario.h"
#include "platform/fpLongInteger.h"
#include "platform/fpText.h"
#include "pricing/agencies/frmAgenciasGrupos.h"
#include "pricing/agencies/frmAgenciasGruposABM.h"

namespace {
namespace tst_GruposInterno {

// The agency codes ticked in column 1 of a grid, in order.
QStringList Marcadas(const vaSpread* g)
{
    // Rows count from 1 up to and including MaxRows(). A row is ticked when its column 1 holds "1"
    // after trimming, so "0" and an empty cell are both left out, and a grid with no ticks gives
    // an empty list.
    QStringList codigos;
    for (int f = 1; f <= g->MaxRows(); ++f)
        if (g->GetText(1, f).trimmed() == QLatin1String("1"))
            codigos << Celda(g, "Codigo", f).trimmed();
    return codigos;
}

// Queues the colour dialog's answer (the window's CommonDialog1): that colour, accepted.
void ElegirColor(const QColor& color)
{
    // The dialog is modal, so the answer has to be queued before the click that opens it. The
    // colour is captured by value because the callback runs after this function has returned.
    Plataforma::GanchoModal::Guionar(QStringLiteral("CommonDialog1"), [color](QWidget* w) {
        // The cast is not checked at run time, so the name CommonDialog1 must belong to a
        // QColorDialog.
        auto* d = static_cast<QColorDialog*>(w);
        d->setCurrentColor(color);
        d->accept();
    });
}

} // namespace tst_GruposInterno
} // namespace

// Each test builds its own data and list window for company ZOL, then compares what the windows
// show with SQL read through p.Valor. The tests that open the editor script it first, as the
// button's click does not return until the editor is closed.
class PruebaGrupos : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void laListaMarcaLosMiembrosDelGrupo()
    {
        namespace I = tst_GruposInterno;
        // Declared before the window so that it is destroyed after it. The other tests keep the
        // same order.
        PreciosDePrueba p;
        frmAgenciasGrupos v;
        v.Empresa = QStringLiteral("ZOL");
        QVERIFY(v.Cargar());
        QCOMPARE(v.grdAgenciasGrupos->MaxRows(), 3);
        // No row has been chosen yet, and the expected members are those of group 1, so loading
        // alone must already show that group. The inner ORDER BY matters: the lists are compared
        // as joined text, in grid order.
        QCOMPARE(I::Marcadas(v.grdAgencias).join(u','),
                 p.Valor("SELECT group_concat(Agencia) FROM (SELECT i.Agencia FROM Agencias_Grupos_Items i JOIN Agencias a "
                         "ON a.Agencia = i.Agencia WHERE i.Empresa = 'ZOL' AND i.Grupo = 1 ORDER BY i.Agencia)"));
        // Ticks left over from group 1 would spoil this count, so choosing another group has to
        // clear them as well as set its own.
        v.MostrarMiembros(QStringLiteral("5"));
        QCOMPARE(I::Marcadas(v.grdAgencias).size(),
                 p.Valor("SELECT count(*) FROM Agencias_Grupos_Items WHERE Empresa = 'ZOL' AND Grupo = 5").toInt());
    }

    void unGrupoNuevoPideColorNoBlancoYGrabaSusMiembros()
    {
        namespace I = tst_GruposInterno;
        PreciosDePrueba p;
        frmAgenciasGrupos v;
        v.Empresa = QStringLiteral("ZOL");
        QVERIFY(v.Cargar());
        QStringList mensajes, miembros;
        QString colorMostrado;
        QList<LlamadaEnviada> llamadas;
        // Both start at the value that fails the checks below, so an editor that never opens
        // cannot pass.
        bool codigoVisible = true, visible = true;
        // The script runs inside the click on cmdAgregar, while these locals are still alive, so
        // it may fill them by reference. A QCOMPARE that fails in here returns from the script
        // only, not from the test.
        Plataforma::GanchoModal::Guionar(QStringLiteral("frmAgenciasGruposABM"), [&](QWidget* w) {
            auto* e = static_cast<frmAgenciasGruposABM*>(w);
            codigoVisible = e->fpGrupo->isVisible();
            QCOMPARE(I::Marcadas(e->grdAgencias), QStringList());
            // Accepting three times walks through the checks in their order: no description, then
            // a description without colour, then again no colour after white was refused. The last
            // one shows that white was not kept.
            e->cmdAceptar->click();
            e->fpDescripcion->setText(QStringLiteral("Costa"));
            e->cmdAceptar->click();
            // White is no group colour; the dialog's cancel keeps none.
            I::ElegirColor(Qt::white);
            e->cmdSeleccionarColor->click();
            e->cmdAceptar->click();
            // Taken before the valid colour is chosen, so the list holds just the messages of the
            // refused attempts.
            mensajes = Pruebas::TextosMostrados();
            I::ElegirColor(QColor(10, 20, 30));
            e->cmdSeleccionarColor->click();
            colorMostrado = e->lblColor->text();
            // Writing "1" in column 1 is the same mark that Marcadas reads. The codes in rows 2
            // and 4 are read back rather than written into the test.
            e->grdAgencias->SetText(1, 2, QStringLiteral("1"));
            e->grdAgencias->SetText(1, 4, QStringLiteral("1"));
            miembros = I::Marcadas(e->grdAgencias);
            // Emptied right before the save, so that the calls read next are those of the save
            // alone.
            p.odbc.Textos.clear();
            e->cmdAceptar->click();
            llamadas = p.Llamadas();
            visible = e->isVisible();
        });
        v.cmdAgregar->click();
        QVERIFY(!codigoVisible);
        QCOMPARE(mensajes,
                 (QStringList{QStringLiteral("Debe ingresar una descripción de grupo válida"),
                              QStringLiteral("Debe ingresar un color válido"),
                              QStringLiteral("El color blanco no está designado para utilizarse como color.\r\nPor favor, "
                                             "seleccione otro color."),
                              QStringLiteral("Debe ingresar un color válido")}));
        // Red is the lowest byte, then green, then blue: 10 + 5120 + 1966080 = 1971210. The label,
        // the procedure's argument and the stored row must all carry this number.
        const QString numero = QString::number(10 + 256 * 20 + 65536 * 30);
        QCOMPARE(colorMostrado, numero);
        QVERIFY(!visible);
        QVERIFY(v.Exito);
        QCOMPARE(miembros.size(), 2);
        // One call empties the temporary items, one adds each ticked agency in grid order, and the
        // last creates the group. With two members that makes four, and the group must come last
        // because it takes its members from the calls before it.
        QCOMPARE(llamadas.size(), 4);
        QCOMPARE(llamadas[0].procedimiento, QStringLiteral("Agencias_Grupos_Items_Tmp_Del"));
        QCOMPARE(llamadas[1].argumentos, QStringList{miembros[0]});
        QCOMPARE(llamadas[2].argumentos, QStringList{miembros[1]});
        QCOMPARE(llamadas[3].procedimiento, QStringLiteral("Agencias_Grupos_Alta"));
        QCOMPARE(llamadas[3].argumentos.value(0), QStringLiteral("ZOL"));
        // mid(2) skips the argument at index 1, which is not compared.
        QCOMPARE(llamadas[3].argumentos.mid(2), (QStringList{"Costa", numero, "A"}));
        QCOMPARE(p.Valor("SELECT Grupo || ' ' || Descripcion || ' ' || Color FROM AgenciasGrupos WHERE Empresa = 'ZOL' "
                         "ORDER BY Grupo DESC LIMIT 1"),
                 "6 Costa " + numero);
        QCOMPARE(p.Valor("SELECT group_concat(Agencia) FROM (SELECT Agencia FROM Agencias_Grupos_Items WHERE "
                         "Empresa = 'ZOL' AND Grupo = 6 ORDER BY Agencia)"),
                 miembros.join(u','));
        // The list shows the new group, numbered after the highest (5).
        QCOMPARE(v.grdAgenciasGrupos->MaxRows(), 4);
        QVERIFY(FilaCon(v.grdAgenciasGrupos, "Codigo", "6") > 0);
    }

    void modificarCargaElGrupoYCambiaSusMiembros()
    {
        namespace I = tst_GruposInterno;
        PreciosDePrueba p;
        frmAgenciasGrupos v;
        v.Empresa = QStringLiteral("ZOL");
        QVERIFY(v.Cargar());
        // The active row decides which group cmdModificar opens, so it is set before the click.
        v.grdAgenciasGrupos->SetActiveCell(1, FilaCon(v.grdAgenciasGrupos, "Codigo", "2"));
        // Read before the editor changes anything. Sorted by code, it can be compared item by item
        // with the ticks the editor loads.
        const QStringList antes = p.Valor("SELECT group_concat(Agencia) FROM (SELECT Agencia FROM Agencias_Grupos_Items "
                                          "WHERE Empresa = 'ZOL' AND Grupo = 2 ORDER BY Agencia)")
                                      .split(u',');
        QStringList cargadas;
        QString codigo, descripcion, color;
        bool codigoEditable = true;
        Plataforma::GanchoModal::Guionar(QStringLiteral("frmAgenciasGruposABM"), [&](QWidget* w) {
            auto* e = static_cast<frmAgenciasGruposABM*>(w);
            // What the editor loaded is copied before the script touches it. The loaded ticks are
            // also needed to find the row to untick.
            codigo = e->fpGrupo->Value();
            codigoEditable = e->fpGrupo->isEnabled();
            descripcion = e->fpDescripcion->text();
            color = QString::number(e->Color());
            cargadas = I::Marcadas(e->grdAgencias);
            // The first member leaves.
            e->grdAgencias->SetText(1, FilaCon(e->grdAgencias, "Codigo", cargadas.first()), QStringLiteral("0"));
            e->cmdAceptar->click();
        });
        v.cmdModificar->click();
        QCOMPARE(codigo, QStringLiteral("2"));
        QVERIFY(!codigoEditable);
        QCOMPARE(descripcion, QStringLiteral("Agencias de turismo"));
        QCOMPARE(color, QStringLiteral("10551295"));
        QCOMPARE(cargadas, antes);
        QVERIFY(v.Exito);
        // Exactly one member fewer: the others must survive the save, which sends the whole list
        // of ticks again.
        QCOMPARE(p.Valor("SELECT count(*) FROM Agencias_Grupos_Items WHERE Empresa = 'ZOL' AND Grupo = 2").toInt(),
                 antes.size() - 1);
        // The script never touches the colour, so the save has to send back the one that was
        // loaded.
        QCOMPARE(p.Valor("SELECT Color FROM AgenciasGrupos WHERE Empresa = 'ZOL' AND Grupo = 2"), QStringLiteral("10551295"));
    }

    // The user renames a group and takes a member out; the server refuses the
    // save: its message alone, the editor stays with what was typed, the
    // group and its members as stored.
    void unGrupoRechazadoQuedaComoLoDejoElUsuario()
    {
        namespace I = tst_GruposInterno;
        PreciosDePrueba p;
        frmAgenciasGrupos v;
        v.Empresa = QStringLiteral("ZOL");
        QVERIFY(v.Cargar());
        QVERIFY(Usuario::Mostrar(&v));
        QVERIFY(Usuario::ClicCelda(v.grdAgenciasGrupos, 1, FilaCon(v.grdAgenciasGrupos, "Codigo", "2")));
        // Kept as text because it runs twice, before the refused save and after it.
        const QString miembros = "SELECT group_concat(Agencia) FROM (SELECT Agencia FROM Agencias_Grupos_Items "
                                 "WHERE Empresa = 'ZOL' AND Grupo = 2 ORDER BY Agencia)";
        const QString antes = p.Valor(miembros);
        QString descripcion;
        QStringList marcadas, quedan;
        // These start at values that fail the checks below, in case the script does not run.
        bool visible = false;
        int rechazadas = 0;
        Plataforma::GanchoModal::Guionar(QStringLiteral("frmAgenciasGruposABM"), [&](QWidget* w) {
            auto* e = static_cast<frmAgenciasGruposABM*>(w);
            QVERIFY(Usuario::Mostrar(e));
            QVERIFY(Usuario::EscribirSobre(e->fpDescripcion, QStringLiteral("Turismo y viajes")));
            QVERIFY(Usuario::Tab());
            marcadas = I::Marcadas(e->grdAgencias);
            // A click on the ticked cell in column 1 unticks it, which leaves quedan one shorter
            // than marcadas.
            QVERIFY(Usuario::ClicCelda(e->grdAgencias, 1, FilaCon(e->grdAgencias, "Codigo", marcadas.first())));
            quedan = I::Marcadas(e->grdAgencias);
            Pruebas::LimpiarGanchos();
            // The refusal is tied to the call that creates or changes the group, the last one of a
            // save. The object stays alive until the script ends, and its count is read before
            // that.
            RechazoServidor r(QStringLiteral("Agencias_Grupos_Alta"), QStringLiteral("El grupo tiene tramos inhabilitados"));
            QVERIFY(Usuario::Pulsar(e->cmdAceptar));
            rechazadas = r.Rechazadas();
            visible = e->isVisible();
            descripcion = e->fpDescripcion->text();
            QCOMPARE(I::Marcadas(e->grdAgencias), quedan);
            // What the refusal kept is still unsaved: leaving asks before it is lost.
            Plataforma::GanchoMensajes::Responder(vb::vbYes);
            QVERIFY(Usuario::CajaDeCierre(e));
        });
        v.cmdModificar->click();   // the list's own button opens the editor modally
        QCOMPARE(rechazadas, 1);
        // The order counts: first the server's message, then the question asked on closing. A
        // further message from the window would break the comparison.
        QCOMPARE(Pruebas::TextosMostrados(), (QStringList{"El grupo tiene tramos inhabilitados", Pruebas::kPerderCambios}));
        QVERIFY(visible);
        QCOMPARE(descripcion, QStringLiteral("Turismo y viajes"));
        QCOMPARE(quedan.size(), marcadas.size() - 1);
        QVERIFY(!v.Exito);
        QCOMPARE(p.Valor("SELECT Descripcion FROM AgenciasGrupos WHERE Empresa = 'ZOL' AND Grupo = 2"),
                 QStringLiteral("Agencias de turismo"));
        // The ticks travel before the refused call, so this shows that they had not replaced the
        // stored members.
        QCOMPARE(p.Valor(miembros), antes);
    }
};

ZOLM_PRUEBA(PruebaGrupos)

#include "tst_Grupos.moc"
