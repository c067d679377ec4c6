// The service lines of a company: the code rules (four characters, no
// blanks), a line added and found again, its description modified under
// the same code, annulled and activated again after the question, the
// editor's Exito reset before each opening.
#include "Pruebas.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>

#include "RechazoServidor.h"
#include "TableroDePrueba.h"
#include "Usuario.h"
#include "platform/Mensajes.h"
#include "platform/Modal.h"
#include "platform/fpText.h"
#include "platform/vaSpread.h"
#include "services/texts/frmServiciosLineas.h"
#include "services/texts/frmServiciosLineasABM.h"
#include "ui/ColorWindows.h"
#include "ui/FuncionesVarias_Grillas.h"

namespace {
namespace LineasPrueba {

// The company is given as code and name together, yet the rows belong to 'ZOL': the form works
// from the code at the start. Another test passes a bare code, which serves as well.
std::unique_ptr<frmServiciosLineas> Abrir()
{
    auto v = std::make_unique<frmServiciosLineas>();
    v->Fijar("Empresa", "ZOL Zolm Bus");
    v->Cargar();
    return v;
}

// The column is found by its title, so the helper survives a change in column order. A cell that
// cannot be read gives an empty text instead of dropping the row, which keeps list positions and
// grid rows in step.
QStringList Codigos(const frmServiciosLineas& v)
{
    QStringList c;
    for (int f = 1; f <= v.grdLineas->MaxRows(); ++f)
        c << FuncionesVarias::GrillaDatoLeer(v.grdLineas, QStringLiteral("Codigo"), f).value_or(QString()).trimmed();
    return c;
}

// List positions start at 0 and grid rows at 1. With L010 and L020 listed, L020 is at position 1
// and so on row 2; a code that is not there gives -1 + 1 = 0, which is no data row.
int Fila(const frmServiciosLineas& v, const QString& codigo) { return int(Codigos(v).indexOf(codigo)) + 1; }

// The editor as the user fills it, then "Aceptar".
Plataforma::GanchoModal::Guion Llenar(const QString& codigo, const QString& descripcion, bool* abierto = nullptr)
{
    // The script runs later, when the editor opens, so the texts are captured by value. Only the
    // pointer abierto refers to the caller, whose variable must still exist at that moment.
    return [=](QWidget* w) {
        auto* e = static_cast<frmServiciosLineasABM*>(w);
        // The code is locked when a line is modified. setText would write into a disabled field
        // all the same, so the check keeps the loaded code and lets callers pass an empty one.
        if (e->txtCodigo->isEnabled())
            e->txtCodigo->setText(codigo);
        e->txtDescripcion->setText(descripcion);
        QTest::mouseClick(e->cmdAceptar, Qt::LeftButton);
        // Noted before the cancel that follows: true means the editor refused the data and stayed
        // open.
        if (abierto)
            *abierto = e->isVisible();
        // An editor left open would hold the modal call, and the click that opened it would not
        // return to the test.
        if (e->isVisible())
            QTest::mouseClick(e->cmdCancelar, Qt::LeftButton);
    };
}

} // namespace LineasPrueba
} // namespace

namespace Ln = LineasPrueba;

// The editor is modal, so every test queues its script with Guionar before pressing the button
// that opens it, and checks the results after the press returns.
class PruebaLineasServicios : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void lasReglasDelCodigo_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("descripcion");
        QTest::addColumn<QString>("mensaje");
        // Four blanks have the right length, so this row shows that a blank code is reported as
        // missing and not as containing spaces.
        QTest::newRow("vacio") << "    " << "Costa" << "Debe ingresar un código válido";
        QTest::newRow("tres caracteres") << "L07" << "Costa" << "El código debe tener 4 caracteres";
        // Exactly four characters counting the blank, so the length rule passes and only the rule
        // on blanks can refuse it.
        QTest::newRow("un blanco adentro") << "L 07" << "Costa" << "El código no puede contener espacios en blanco";
        QTest::newRow("sin descripcion") << "L070" << "  " << "Debe ingresar una descripción válida";
        // L010 is among the demo lines and is well formed, so it gets through the format rules and
        // fails only as a duplicate.
        QTest::newRow("repetido") << "L010" << "Otra" << "Ya existe la línea L010";
    }
    void lasReglasDelCodigo()
    {
        QFETCH(QString, codigo);
        QFETCH(QString, descripcion);
        QFETCH(QString, mensaje);
        SesionTablero s;
        auto v = Ln::Abrir();
        const QStringList antes = Ln::Codigos(*v);
        // Starts false so that a script that never ran fails the check below, just as an editor
        // that closed would.
        bool abierto = false;
        Plataforma::GanchoModal::Guionar("frmServiciosLineasABM", Ln::Llenar(codigo, descripcion, &abierto));
        QTest::mouseClick(v->cmdAgregar, Qt::LeftButton);
        QVERIFY(abierto);
        // The whole list is compared: one message for each refusal, with no second rule reported
        // after the first.
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{mensaje});
        QCOMPARE(Ln::Codigos(*v), antes);
        QVERIFY(!v->Exito);
    }

    void unaLineaNuevaSeModificaYSeAnula()
    {
        SesionTablero s;
        auto v = Ln::Abrir();
        // The initial list holds the lines in use. L090 also exists but is annulled, and appears
        // only when the annulled ones are asked for.
        QCOMPARE(Ln::Codigos(*v), (QStringList{"L010", "L020", "L030", "L040", "L050"}));
        QString titulo = "Codigo";
        const int codigo = FuncionesVarias::GrillaBuscarColumna(v->grdLineas, titulo);
        QVERIFY(v->grdLineas->Efectivo(codigo, 1).fuente.bold());
        QCOMPARE(v->grdLineas->Efectivo(codigo, 1).fondo, ColorDeWindows(0xCACACA));
        Plataforma::GanchoModal::Guionar("frmServiciosLineasABM", Ln::Llenar("L060", "Retiro - Bahía Blanca"));
        QTest::mouseClick(v->cmdAgregar, Qt::LeftButton);
        QVERIFY(Pruebas::TextosMostrados().isEmpty());
        QVERIFY(v->Exito);
        QVERIFY(Ln::Codigos(*v).contains("L060"));
        // Read from the table, so it shows that the row was written and carries the session's
        // user, not just that the grid shows it.
        QCOMPARE(s.Valor("SELECT Descripcion || '|' || AltaUsuario FROM Lineas WHERE Empresa = 'ZOL' AND Linea = 'L060'"),
                 "Retiro - Bahía Blanca|SUPERV");
        // Modified: the code stays, the description changes.
        v->grdLineas->SetActiveCell(1, Ln::Fila(*v, "L060"));
        // Set by the script and checked after the click, which proves both that the editor opened
        // and that the code was locked.
        bool codigoBloqueado = false;
        Plataforma::GanchoModal::Guionar("frmServiciosLineasABM", [&](QWidget* w) {
            auto* e = static_cast<frmServiciosLineasABM*>(w);
            codigoBloqueado = !e->txtCodigo->isEnabled();
            QCOMPARE(e->txtCodigo->text(), "L060");
            QCOMPARE(e->txtDescripcion->text(), "Retiro - Bahía Blanca");
            // Llenar returns a script, which is called at once on this same editor. The empty code
            // is ignored because the field is disabled.
            Ln::Llenar(QString(), "Retiro - Bahía Blanca - Viedma")(w);
        });
        QTest::mouseClick(v->cmdModificar, Qt::LeftButton);
        QVERIFY(codigoBloqueado);
        QCOMPARE(s.Valor("SELECT Descripcion FROM Lineas WHERE Empresa = 'ZOL' AND Linea = 'L060'"), "Retiro - Bahía Blanca - Viedma");
        // Annulled after the question: it leaves the list of those in use.
        v->grdLineas->SetActiveCell(1, Ln::Fila(*v, "L060"));
        // Answered No first: the line must stay, which shows that the annulment waits for the
        // answer. The same press with Yes then removes it from the list.
        Plataforma::GanchoMensajes::Responder(vb::vbNo);
        QTest::mouseClick(v->cmdAnular, Qt::LeftButton);
        QVERIFY(Ln::Codigos(*v).contains("L060"));
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QTest::mouseClick(v->cmdAnular, Qt::LeftButton);
        // Two presses, two questions and nothing more: a successful annulment shows no text of its
        // own.
        QCOMPARE(Pruebas::TextosMostrados(), (QStringList{"¿Está seguro de anular a la línea seleccionada?",
                                                          "¿Está seguro de anular a la línea seleccionada?"}));
        QCOMPARE(Plataforma::GanchoMensajes::Mostrados().first().titulo, "Atención");
        QVERIFY(!Ln::Codigos(*v).contains("L060"));
        // Seen among the annulled ones, and activated again.
        QTest::mouseClick(v->chkVerAnulados, Qt::LeftButton);
        // One button serves both ways. While the annulled lines are shown it activates, and its
        // caption changes; the & marks the shortcut letter and is part of the text.
        QCOMPARE(v->cmdAnular->text(), "Ac&tivar");
        QCOMPARE(Ln::Codigos(*v), (QStringList{"L060", "L090"}));
        // The earlier questions are dropped so that the activation's own wording can be compared
        // alone.
        Pruebas::LimpiarGanchos();
        v->grdLineas->SetActiveCell(1, Ln::Fila(*v, "L060"));
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QTest::mouseClick(v->cmdAnular, Qt::LeftButton);
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"¿Está seguro de activar a la línea seleccionada?"});
        // The view still shows the annulled lines, so the activated one leaves it and L090
        // remains.
        QCOMPARE(Ln::Codigos(*v), QStringList{"L090"});
        QTest::mouseClick(v->chkVerAnulados, Qt::LeftButton);
        QCOMPARE(v->cmdAnular->text(), "An&ular");
        // Found again on reopening, and offered to the board's filter.
        v.reset();
        // The first window is destroyed before this one opens, so L060 can come only from the
        // table.
        auto otra = Ln::Abrir();
        QVERIFY(Ln::Codigos(*otra).contains("L060"));
        // The five lines in use at the start plus L060; L090 is annulled and does not count.
        QCOMPARE(s.Valor("SELECT count(*) FROM Lineas WHERE Empresa = 'ZOL' AND Anulada = 0"), "6");
    }

    // The server refuses: the editor stays with what the user typed and says
    // why once; a refused annulment leaves the line in use, in the list and
    // in the table.
    void lasNegativasDelServidor()
    {
        SesionTablero s;
        auto v = Ln::Abrir();
        QVERIFY(Usuario::Mostrar(v.get()));
        // What the editor held is copied out by the script while it is open and compared once the
        // modal call has ended.
        QString codigo, descripcion;
        bool abierto = false;
        QStringList mostrados;
        Plataforma::GanchoModal::Guionar("frmServiciosLineasABM", [&](QWidget* w) {
            auto* e = static_cast<frmServiciosLineasABM*>(w);
            QVERIFY(Usuario::Mostrar(e));
            QVERIFY(Usuario::Completar(e->txtCodigo, "L070"));
            QVERIFY(Usuario::Completar(e->txtDescripcion, "Retiro - Neuquén"));
            {
                // The block limits the refusal to the one press of "Aceptar"; the cancel further
                // down runs without it.
                RechazoServidor r("Servicios_Lineas_ABM", "Ya existe una línea con esa descripción");
                Pruebas::LimpiarGanchos();
                QVERIFY(Usuario::Pulsar(e->cmdAceptar));
                QCOMPARE(r.Rechazadas(), 1);
            }
            mostrados = Pruebas::TextosMostrados();
            abierto = e->isVisible();
            codigo = e->txtCodigo->text();
            descripcion = e->txtDescripcion->text();
            // The refused editor stays open by design, so the script has to cancel it for the
            // press on cmdAgregar to return.
            QVERIFY(Usuario::Pulsar(e->cmdCancelar));
        });
        QVERIFY(Usuario::Pulsar(v->cmdAgregar));
        QCOMPARE(mostrados, QStringList{"Ya existe una línea con esa descripción"});
        QVERIFY(abierto);
        QCOMPARE(codigo, "L070");
        QCOMPARE(descripcion, "Retiro - Neuquén");
        QVERIFY(!v->Exito);
        // The message alone would not prove that nothing was stored, so the table is asked too.
        QCOMPARE(s.Valor("SELECT count(*) FROM Lineas WHERE Empresa = 'ZOL' AND Linea = 'L070'"), "0");

        QVERIFY(Usuario::ClicCelda(v->grdLineas, 1, Ln::Fila(*v, "L020")));
        // Here the refusal is a driver error. The question comes first and the error second, two
        // texts in all, and the error is searched with contains because more text may surround the
        // server's words.
        RechazoServidor r("Servicios_Lineas_Baja", "La línea tiene servicios a la venta", RechazoServidor::Forma::Error);
        Pruebas::LimpiarGanchos();
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QVERIFY(Usuario::Pulsar(v->cmdAnular));
        QCOMPARE(r.Rechazadas(), 1);
        QCOMPARE(Pruebas::TextosMostrados().size(), 2);
        QVERIFY(Pruebas::TextosMostrados().last().contains("La línea tiene servicios a la venta"));
        QVERIFY(Ln::Codigos(*v).contains("L020"));
        QCOMPARE(s.Valor("SELECT Anulada FROM Lineas WHERE Empresa = 'ZOL' AND Linea = 'L020'"), "0");
    }

    void elExitoSeBorraAntesDeCadaApertura()
    {
        SesionTablero s;
        auto v = Ln::Abrir();
        // A successful addition leaves Exito true, the state the next opening has to clear.
        Plataforma::GanchoModal::Guionar("frmServiciosLineasABM", Ln::Llenar("L061", "Pinamar"));
        QTest::mouseClick(v->cmdAgregar, Qt::LeftButton);
        QVERIFY(v->Exito);
        // Closed by its frame, the editor writes nothing: the list does not read again.
        const int filas = v->grdLineas->MaxRows();
        // This row is added behind the window's back as a witness: if the list were read again
        // after the editor closes, the row count would rise by one.
        s.Sql("INSERT INTO Lineas (Empresa, Linea, Descripcion) VALUES ('ZOL', 'L062', 'Agregada por otro')");
        Plataforma::GanchoModal::Guionar("frmServiciosLineasABM", [](QWidget* w) { w->close(); });
        QTest::mouseClick(v->cmdAgregar, Qt::LeftButton);
        // Closing by the frame does not touch Exito, so false here means that it was reset before
        // the editor opened and not left over from L061.
        QVERIFY(!v->Exito);
        QCOMPARE(v->grdLineas->MaxRows(), filas);
        // Consulting shows the fields disabled and only "Volver".
        v->grdLineas->SetActiveCell(1, 1);
        Plataforma::GanchoModal::Guionar("frmServiciosLineasABM", [](QWidget* w) {
            auto* e = static_cast<frmServiciosLineasABM*>(w);
            // Disabling the frame disables the fields inside it, so one check covers them.
            QVERIFY(!e->fraTextos->isEnabled());
            QVERIFY(e->cmdAceptar->isHidden() && e->cmdCancelar->isHidden() && !e->cmdVolver->isHidden());
            QCOMPARE(e->txtCodigo->text(), "L010");
            QTest::mouseClick(e->cmdVolver, Qt::LeftButton);
        });
        QTest::mouseClick(v->cmdConsultar, Qt::LeftButton);
        QVERIFY(!v->Exito);
    }

    void sinFilasLoDiceYNoAbre()
    {
        SesionTablero s;
        // The company's lines are deleted first, so the grid is empty whatever the demo data
        // holds.
        s.Sql("DELETE FROM Lineas WHERE Empresa = 'RPA'");
        auto v = std::make_unique<frmServiciosLineas>();
        v->Fijar("Empresa", "RPA");
        v->Cargar();
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"No hay datos para la consulta solicitada"});
        Pruebas::LimpiarGanchos();
        QTest::mouseClick(v->cmdModificar, Qt::LeftButton);
        QTest::mouseClick(v->cmdConsultar, Qt::LeftButton);
        QTest::mouseClick(v->cmdAnular, Qt::LeftButton);
        // One message for each of the three buttons, and no confirmation question from cmdAnular:
        // the missing row is noticed before anything is asked or opened.
        QCOMPARE(Pruebas::TextosMostrados(), (QStringList{"No hay ninguna línea seleccionada", "No hay ninguna línea seleccionada",
                                                          "No hay ninguna línea seleccionada"}));
        QVERIFY(Plataforma::GanchoModal::Abiertas().isEmpty());
    }
};

ZOLM_PRUEBA(PruebaLineasServicios)

#include "tst_LineasServicios.moc"
