// The frame of a window: the declarative form layout, the lookup combo, the
// catalogue list, and the base's Escape and screen rules.
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>

#include "Pruebas.h"
#include "Usuario.h"
#include "platform/CuadroCombo.h"
#include "platform/vaSpread.h"
#include "ui/ComboBusqueda.h"
#include "ui/Formulario.h"
#include "ui/ListaCatalogo.h"
#include "ui/Ventana.h"
#include "ui/clsGrilla.h"
#include "ui/frmComboSeleccionarDeGrilla.h"

namespace {
namespace tst_FormularioInterno {

// A window of the tests with the controls the cases need.
class frmPruebaFormulario : public Ventana {
    Q_OBJECT
public:
    using Ventana::Opciones;
    // Builds in a fixed order: the controls, then the list that receives them by pointer, then the
    // layout, which asks the list for its Capa(). Opciones is made public above so that a case can
    // change what Enter and Escape do.
    explicit frmPruebaFormulario(QWidget* padre = nullptr) : Ventana(padre, QStringLiteral("Prueba"))
    {
        Opciones.AplicarPermisos = false;
        cmbEmpresa = Control<CuadroCombo>("cmbEmpresa");
        cmdSeleccionarEmpresa = Control<QPushButton>("cmdSeleccionarEmpresa");
        txtOtro = Control<QLineEdit>("txtOtro");
        grdLista = Control<vaSpread>("grdLista");
        lblBusqueda = Control<QLabel>("lblBusqueda");
        cmdAgregar = Control<QPushButton>("cmdAgregar", QStringLiteral("&Agregar"));
        cmdAnular = Control<QPushButton>("cmdAnular", QStringLiteral("An&ular"));
        cmdVolver = Control<QPushButton>("cmdVolver", QStringLiteral("&Volver"));
        // The list works on these controls and does not make its own, so all of them must exist by
        // now. The cases then drive the list through the window's own pointers.
        Lista = new ListaCatalogo(this, {.Grilla = grdLista,
                                         .Busqueda = lblBusqueda,
                                         .Comandos = {cmdAgregar, cmdAnular},
                                         .Anular = cmdAnular,
                                         .Volver = cmdVolver});
        namespace F = Formulario;
        F::Poner(this, F::Columna({F::Campos({{"&Empresa", cmbEmpresa, cmdSeleccionarEmpresa}, {"Otro", txtOtro}}),
                                   Lista->Capa()}));
        for (const char* item : {"ZOL Zolm Bus", "RPA Rápido Pampeano"})
            cmbEmpresa->addItem(QString::fromUtf8(item));
        // A combo box makes the first item added to it current and shows its text. Blanking the
        // text gives each case an empty field, but the current index stays at 0.
        cmbEmpresa->setEditText(QString());
    }

    CuadroCombo* cmbEmpresa;
    QPushButton* cmdSeleccionarEmpresa;
    QLineEdit* txtOtro;
    vaSpread* grdLista;
    QLabel* lblBusqueda;
    QPushButton* cmdAgregar;
    QPushButton* cmdAnular;
    QPushButton* cmdVolver;
    ListaCatalogo* Lista;
};

// The picker answers its first row (or is cancelled).
void ElegirPrimeraFila(bool aceptar = true)
{
    // The script runs when the picker opens, so it must be set before the click or key that opens
    // it. The flag is captured by value because this function has returned by then. Accepting
    // without moving takes the first row, "ZOL Zolm Bus" in these cases.
    Plataforma::GanchoModal::Guionar("frmComboSeleccionarDeGrilla", [aceptar](QWidget* w) {
        auto* picker = static_cast<frmComboSeleccionarDeGrilla*>(w);
        (aceptar ? picker->cmdAceptarGrafico : picker->cmdCancelarGrafico)->click();
    });
}

// Waits until the window is active, not just visible: Qt gives the keyboard focus to a control
// only in the active window, and the cases that follow check focus and type keys.
void Mostrar(QWidget* ventana)
{
    ventana->show();
    QApplication::setActiveWindow(ventana);
    QVERIFY(QTest::qWaitForWindowActive(ventana));
}

// Three rows chosen for the cases: only "ABB" has Anulado at "1", and "AAA" shares its first
// letter, so a search needs the second letter to tell them apart.
void LlenarLista(vaSpread* g)
{
    g->SetMaxCols(2);
    g->SetMaxRows(3);
    g->SetText(1, 0, QStringLiteral("Codigo"));
    g->SetText(2, 0, QStringLiteral("Anulado"));
    // The array counts from 0 and the grid from 1 below its header, so filas[1][0], "ABB", goes to
    // column 1, row 2.
    const char* filas[][2] = {{"AAA", "0"}, {"ABB", "1"}, {"CCC", "0"}};
    for (int f = 0; f < 3; ++f)
        for (int c = 0; c < 2; ++c)
            g->SetText(c + 1, f + 1, QString::fromUtf8(filas[f][c]));
}

} // namespace tst_FormularioInterno
} // namespace

class PruebaFormulario : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Rows of fields: labels from texts, buddies, cells a span covers, the
    // room of the control column; rows, frames, button rows and splitters.
    void lasPiezasSeUbicanComoSeEscriben()
    {
        namespace F = Formulario;
        QWidget ventana;
        auto* uno = new QLineEdit(&ventana);
        auto* dos = new QLineEdit(&ventana);
        auto* ancho = new QLineEdit(&ventana);
        auto* abajo = new QCheckBox(&ventana);
        auto* nombrada = new QLabel(QStringLiteral("&Nombrada"), &ventana);
        auto* marco = new QGroupBox(&ventana);
        auto* aceptar = new QPushButton(QStringLiteral("Aceptar"), &ventana);
        auto* cancelar = new QPushButton(QStringLiteral("Cancelar"), &ventana);
        auto* historial = new QPushButton(QStringLiteral("Historial"), &ventana);
        auto* divisor = new QSplitter(&ventana);
        auto* izquierda = new QLineEdit(&ventana);
        auto* tres = new QLineEdit(&ventana);
        auto* boton = new QPushButton(&ventana);
        // Row n of Campos becomes row n of the grid, with captions in column 0. The outer column
        // holds the frame as item 0, the buttons as item 1 and the splitter as item 2, which is
        // how the checks below find them.
        F::Poner(&ventana, F::Columna({
            F::Marco(marco, F::Campos({
                {"&Uno", uno, F::Control(ancho).Ocupa(1, 2)},
                {nombrada, dos},
                {F::Elemento(), abajo},
                {"&Tres", F::Fila({tres, boton})},
            })),
            F::Botones({historial}, {aceptar, cancelar}),
            F::Divisor(divisor, {izquierda, F::Fila({"Texto", F::Estirar()})}),
        }));
        auto* grilla = qobject_cast<QGridLayout*>(marco->layout());
        QVERIFY(grilla);
        auto* etiqueta = qobject_cast<QLabel*>(grilla->itemAtPosition(0, 0)->widget());
        QVERIFY(etiqueta);
        QCOMPARE(etiqueta->text(), QStringLiteral("&Uno"));
        QCOMPARE(etiqueta->buddy(), uno);
        // A caption given as a ready QLabel gets its buddy just like one made from a text.
        QCOMPARE(nombrada->buddy(), dos);
        // A label before a row names the row's first control.
        QCOMPARE(qobject_cast<QLabel*>(grilla->itemAtPosition(3, 0)->widget())->buddy(), tres);
        // The span of "ancho" covers row 1's third cell: nothing else lands there.
        int fila, columna, filas, columnas;
        // Ocupa takes columns first and rows second: (1, 2) on the third cell of row 0 gives row
        // 0, column 2, two rows high and one column wide.
        grilla->getItemPosition(grilla->indexOf(ancho), &fila, &columna, &filas, &columnas);
        QCOMPARE(QList<int>({fila, columna, filas, columnas}), QList<int>({0, 2, 2, 1}));
        // The empty F::Elemento() holds the caption's place, so the check box stays in column 1
        // under the other controls and does not slide into column 0.
        QCOMPARE(grilla->itemAtPosition(2, 1)->widget(), abajo);
        // Column 1 takes the spare width though nobody asked for it;
        // unaColumnaDichaQuitaLaDeOficio shows when this default gives way.
        QCOMPARE(grilla->columnStretch(1), 1);
        QCOMPARE(grilla->columnStretch(0), 0);
        // The frame stays a child of the window, and the label made from "&Uno", which was created
        // with no parent in sight, must end up inside the same window.
        QCOMPARE(marco->parentWidget(), &ventana);
        QCOMPARE(etiqueta->window(), &ventana);

        auto* capa = static_cast<QVBoxLayout*>(ventana.layout());
        // The first group of Botones stands at the left and the second at the right, with a spacer
        // as item 1 pushing them apart.
        auto* botones = qobject_cast<QHBoxLayout*>(capa->itemAt(1)->layout());
        QVERIFY(botones);
        QCOMPARE(botones->itemAt(0)->widget(), historial);
        QVERIFY(botones->itemAt(1)->spacerItem());
        QCOMPARE(botones->itemAt(2)->widget(), aceptar);
        QCOMPARE(botones->itemAt(3)->widget(), cancelar);
        // A QSplitter holds widgets, not layouts, so the row "Texto" has to arrive wrapped in a
        // widget of its own; the label is looked for inside that wrapper.
        QCOMPARE(divisor->count(), 2);
        QCOMPARE(divisor->widget(0), izquierda);
        QVERIFY(divisor->widget(1)->findChild<QLabel*>());
    }

    // A caption's access key goes to the field after it in its row; a caption
    // whose field cannot take the focus (a label that shows a value, a bare
    // frame), that another caption follows or that ends its row shows its
    // text without the "&".
    void laTeclaDeAccesoVaAlCampoQueTomaElFoco_data()
    {
        // The number picks the branch of the switch that builds the row; the other two columns are
        // the caption's final text and whether it gets a buddy.
        QTest::addColumn<int>("caso");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("conCompanero");
        QTest::newRow("campo de texto") << 0 << "Códi&go" << true;
        QTest::newRow("etiqueta vacía que muestra un valor") << 1 << "Código" << false;
        QTest::newRow("etiqueta enmarcada") << 2 << "Empresa" << false;
        QTest::newRow("otra etiqueta la sigue") << 3 << "Desde" << false;
        QTest::newRow("fin de la fila") << 4 << "Ofi. de Tráfico" << false;
        QTest::newRow("un texto sin & en medio") << 5 << "&Importe" << true;
        // A QLabel without a buddy draws "&" as it is. "Ida && &Vuelta" must therefore lose its
        // access mark and have "&&" reduced to one, giving "Ida & Vuelta".
        QTest::newRow("&& es un & escrito") << 6 << "Ida & Vuelta" << false;
        QTest::newRow("un marco sin controles") << 7 << "Marco" << false;
        QTest::newRow("un marco con un campo") << 8 << "&Grupo" << true;
    }
    void laTeclaDeAccesoVaAlCampoQueTomaElFoco()
    {
        QFETCH(int, caso);
        QFETCH(QString, texto);
        QFETCH(bool, conCompanero);
        namespace F = Formulario;
        QWidget ventana;
        auto* etiqueta = new QLabel(&ventana);
        auto* campo = new QLineEdit(&ventana);
        auto* valor = new QLabel(&ventana);
        auto* marco = new QFrame(&ventana);
        auto* hasta = new QLabel(QStringLiteral("&Hasta"), &ventana);
        // The expected buddy is the text field in all cases but the last, where it is the frame
        // that holds the field.
        QWidget* companero = campo;
        QList<F::Elemento> fila{etiqueta};
        switch (caso) {
        case 0: etiqueta->setText(QStringLiteral("Códi&go")); fila << campo; break;
        // The value label has neither text nor frame, yet it still counts as this caption's field.
        // The line edit belongs to "&Empresa", so "Códi&go" must not reach past it.
        case 1: etiqueta->setText(QStringLiteral("Códi&go")); fila << valor << QStringLiteral("&Empresa") << campo; break;
        case 2:
            etiqueta->setText(QStringLiteral("&Empresa"));
            valor->setText(QStringLiteral("ZOL"));
            // A framed label with a value is the caption's field too. It takes no focus, so the
            // caption loses its mark even though a line edit comes right after.
            valor->setFrameShape(QFrame::StyledPanel);
            fila << valor << campo;
            break;
        case 3: etiqueta->setText(QStringLiteral("&Desde")); fila << hasta << campo; break;
        case 4: etiqueta->setText(QStringLiteral("&Ofi. de Tráfico")); break;
        // "$" has no access key of its own, so it is no rival caption: "&Importe" passes over it
        // and takes the line edit.
        case 5: etiqueta->setText(QStringLiteral("&Importe")); fila << QStringLiteral("$") << campo; break;
        case 6: etiqueta->setText(QStringLiteral("Ida && &Vuelta")); fila << valor; break;
        case 7: etiqueta->setText(QStringLiteral("&Marco")); fila << marco << campo; break;
        case 8:
            etiqueta->setText(QStringLiteral("&Grupo"));
            // The frame gets its field before the outer row is laid out, so it already has a
            // control inside when its caption looks for one. Case 7 differs just in leaving the
            // frame empty.
            F::Poner(marco, F::Fila({campo}));
            fila << marco;
            companero = marco;
            break;
        }
        F::Poner(&ventana, F::Campos(QList<QList<F::Elemento>>{fila}));
        QCOMPARE(etiqueta->text(), texto);
        QCOMPARE(etiqueta->buddy(), conCompanero ? companero : nullptr);
        // The caption after one left without its field takes that field.
        if (caso == 3)
            QCOMPARE(hasta->buddy(), campo);
    }

    void unaColumnaDichaQuitaLaDeOficio()
    {
        namespace F = Formulario;
        QWidget ventana;
        // Estirar(3) stands in the third cell, so column 2 stretches by 3, and column 1 drops from
        // its usual 1 to 0. The layout can be read through Layout() before it is placed in a
        // window.
        const F::Elemento campos = F::Campos({{"Uno", new QLineEdit(&ventana), F::Estirar(3)}});
        auto* grilla = qobject_cast<QGridLayout*>(campos.Layout());
        QCOMPARE(grilla->columnStretch(1), 0);
        QCOMPARE(grilla->columnStretch(2), 3);
        // EstiraColumna names the column from outside the cells and has the same effect on the
        // default of column 1.
        const F::Elemento otros = F::Campos({{"Dos", new QLineEdit(&ventana), new QLineEdit(&ventana)}}).EstiraColumna(2, 1);
        auto* otra = qobject_cast<QGridLayout*>(otros.Layout());
        QCOMPARE(otra->columnStretch(1), 0);
        QCOMPARE(otra->columnStretch(2), 1);
        F::Poner(&ventana, F::Columna({campos, otros}));
    }

    // The picker opens from the button and from Ctrl+S, on the key's release
    // or its press as the window says, and its choice becomes the text.
    void elComboAbreElSelectorPorBotonYCtrlS_data()
    {
        QTest::addColumn<int>("atajo");
        QTest::addColumn<bool>("silencio");
        // The enum travels through the table as an int and is cast back when the options are
        // built. The second row changes two things at once, the moment of the key and the silence.
        QTest::newRow("al soltar") << int(ComboBusqueda::Atajo::AlSoltar) << false;
        QTest::newRow("al pulsar, en silencio") << int(ComboBusqueda::Atajo::AlPulsar) << true;
    }
    void elComboAbreElSelectorPorBotonYCtrlS()
    {
        QFETCH(int, atajo);
        QFETCH(bool, silencio);
        tst_FormularioInterno::frmPruebaFormulario v;
        ComboBusqueda* b = ComboBusqueda::Unir(v.cmbEmpresa, v.cmdSeleccionarEmpresa,
                                               {.Titulo = QStringLiteral("Empresa"),
                                                .AyudaBoton = QStringLiteral("Selección de empresas"),
                                                .CtrlS = ComboBusqueda::Atajo(atajo),
                                                .ElegirEnSilencio = silencio});
        // The joined object can be found again from the combo alone, so a caller need not keep the
        // pointer.
        QCOMPARE(ComboBusqueda::De(v.cmbEmpresa), b);
        QCOMPARE(v.cmdSeleccionarEmpresa->text(), QStringLiteral("..."));
        QCOMPARE(v.cmdSeleccionarEmpresa->toolTip(), QStringLiteral("Selección de empresas"));
        // With TabFocus a mouse click does not move the focus to the button; only the Tab key
        // does.
        QCOMPARE(v.cmdSeleccionarEmpresa->focusPolicy(), Qt::TabFocus);
        // Two separate counts: Elegido must come for every accepted choice, while editTextChanged
        // must come once normally and not at all in silence.
        QStringList elegidos;
        int cambios = 0;
        connect(b, &ComboBusqueda::Elegido, this, [&](const QString& t) { elegidos << t; });
        connect(v.cmbEmpresa, &QComboBox::editTextChanged, this, [&] { ++cambios; });
        tst_FormularioInterno::Mostrar(&v);

        tst_FormularioInterno::ElegirPrimeraFila();
        v.cmdSeleccionarEmpresa->click();
        QCOMPARE(v.cmbEmpresa->currentText(), QStringLiteral("ZOL Zolm Bus"));
        // Compared right after the first choice, because blanking the text below would raise the
        // count again. One change, not two, is expected when the choice is not silent.
        QCOMPARE(cambios, silencio ? 0 : 1);

        v.cmbEmpresa->setFocus();
        // The text is emptied so that the second choice shows as a change. The index already
        // stands on "ZOL", so the choice has to put the text back even where the index does not
        // move.
        v.cmbEmpresa->setEditText(QString());
        tst_FormularioInterno::ElegirPrimeraFila();
        // keyClick sends the press and the release, so this one line serves both rows of the
        // table.
        QTest::keyClick(v.cmbEmpresa->lineEdit(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(v.cmbEmpresa->currentText(), QStringLiteral("ZOL Zolm Bus"));
        // Counts the pickers opened so far, one by the button and one by the key; a shortcut that
        // answered both press and release would make it three.
        QCOMPARE(Plataforma::GanchoModal::Abiertas().size(), 2);

        // A cancelled picker leaves the text as it was and chooses nothing.
        tst_FormularioInterno::ElegirPrimeraFila(false);
        v.cmdSeleccionarEmpresa->click();
        QCOMPARE(v.cmbEmpresa->currentText(), QStringLiteral("ZOL Zolm Bus"));
        QCOMPARE(elegidos, QStringList({"ZOL Zolm Bus", "ZOL Zolm Bus"}));
        // Ctrl with Shift is no Ctrl+S.
        QTest::keyClick(v.cmbEmpresa->lineEdit(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        // The cancelled picker is the third opening. Ctrl+Shift+S must leave the count there.
        QCOMPARE(Plataforma::GanchoModal::Abiertas().size(), 3);
    }

    void sinAtajoSoloElBotonYCancelarGuardaElTexto()
    {
        tst_FormularioInterno::frmPruebaFormulario v;
        ComboBusqueda::Unir(v.cmbEmpresa, v.cmdSeleccionarEmpresa,
                            {.CtrlS = ComboBusqueda::Atajo::Ninguno, .FocoAlCombo = true});
        tst_FormularioInterno::Mostrar(&v);
        v.cmbEmpresa->setFocus();
        QTest::keyClick(v.cmbEmpresa->lineEdit(), Qt::Key_S, Qt::ControlModifier);
        QVERIFY(Plataforma::GanchoModal::Abiertas().isEmpty());
        v.cmbEmpresa->setEditText(QStringLiteral("RPA"));
        // The focus is moved away first: if it had stayed in the combo, the last check could not
        // tell whether FocoAlCombo brought it back.
        v.txtOtro->setFocus();
        tst_FormularioInterno::ElegirPrimeraFila(false);
        v.cmdSeleccionarEmpresa->click();
        QCOMPARE(v.cmbEmpresa->currentText(), QStringLiteral("RPA"));
        QCOMPARE(v.focusWidget(), v.cmbEmpresa);
    }

    // Enter checks the code or finds the text, keeping the focus or not.
    void enterValidaOBuscaYRetieneElFoco_data()
    {
        QTest::addColumn<int>("enter");
        QTest::addColumn<bool>("retiene");
        QTest::addColumn<QString>("escrito");
        QTest::addColumn<QString>("queda");
        // Valida matches the code without regard to case, "rpa" to "RPA", and puts in the whole
        // item. BuscaTexto finds the text inside the item, as "pampe" in "Pampeano".
        QTest::newRow("valida") << int(ComboBusqueda::ConEnter::Valida) << true << "rpa" << "RPA Rápido Pampeano";
        QTest::newRow("busca") << int(ComboBusqueda::ConEnter::BuscaTexto) << true << "pampe" << "RPA Rápido Pampeano";
        QTest::newRow("busca y pasa") << int(ComboBusqueda::ConEnter::BuscaTexto) << false << "zolm" << "ZOL Zolm Bus";
        QTest::newRow("nada") << int(ComboBusqueda::ConEnter::Nada) << true << "pampe" << "pampe";
    }
    void enterValidaOBuscaYRetieneElFoco()
    {
        QFETCH(int, enter);
        QFETCH(bool, retiene);
        QFETCH(QString, escrito);
        QFETCH(QString, queda);
        tst_FormularioInterno::frmPruebaFormulario v;
        // The window itself moves on with Enter, so a focus that stays in the combo can only be
        // the combo's doing.
        v.Opciones.Enter = Ventana::TeclaEnter::PasaAlSiguiente;
        // A null button is accepted: the combo is joined without a picker button.
        ComboBusqueda::Unir(v.cmbEmpresa, nullptr, {.Enter = ComboBusqueda::ConEnter(enter), .EnterRetieneFoco = retiene});
        tst_FormularioInterno::Mostrar(&v);
        v.cmbEmpresa->setFocus();
        QTest::keyClicks(v.cmbEmpresa->lineEdit(), escrito);
        QTest::keyClick(v.cmbEmpresa->lineEdit(), Qt::Key_Return);
        QCOMPARE(v.cmbEmpresa->currentText(), queda);
        // With Nada the combo leaves Enter to the window, so the focus moves on even though
        // EnterRetieneFoco is true in that row.
        const bool sigue = ComboBusqueda::ConEnter(enter) != ComboBusqueda::ConEnter::Nada && retiene;
        QCOMPARE(v.focusWidget() == v.cmbEmpresa, sigue);
    }

    // Leaving for another control empties a code that is no item; the
    // window losing the focus (a picker, a message) leaves it.
    void alSalirVaciaSoloAlIrAOtroControl()
    {
        tst_FormularioInterno::frmPruebaFormulario v;
        ComboBusqueda* b = ComboBusqueda::Unir(v.cmbEmpresa, nullptr, {.AlSalir = ComboBusqueda::Salida::VaciaSiInvalido});
        int vaciados = 0;
        connect(b, &ComboBusqueda::Vaciado, this, [&] { ++vaciados; });
        tst_FormularioInterno::Mostrar(&v);
        v.cmbEmpresa->setFocus();
        QTest::keyClicks(v.cmbEmpresa->lineEdit(), "XX");
        // Showing a second window takes the activation from the first. The combo loses the focus
        // but the user has not gone to another control, so "XX" must stay.
        QWidget otra;
        tst_FormularioInterno::Mostrar(&otra);
        QCOMPARE(v.cmbEmpresa->currentText(), QStringLiteral("XX"));
        tst_FormularioInterno::Mostrar(&v);
        // Now the focus goes to a control of the same window. "XX" names no item, so the text is
        // emptied and Vaciado comes once.
        v.txtOtro->setFocus();
        QCOMPARE(v.cmbEmpresa->currentText(), QString());
        QCOMPARE(vaciados, 1);
        v.cmbEmpresa->setFocus();
        QTest::keyClicks(v.cmbEmpresa->lineEdit(), "rpa");
        v.txtOtro->setFocus();
        QCOMPARE(v.cmbEmpresa->currentText(), QStringLiteral("RPA Rápido Pampeano"));
        // A valid code is completed to its item on leaving, and the count of emptied texts does
        // not move.
        QCOMPARE(vaciados, 1);
    }

    // A code typed whole is checked as it is typed: the item it names is
    // chosen while the typed text stays, so a two-digit code is reached
    // through its first digit's item; leaving puts the item's text.
    void unCodigoTecleadoEligeSinCambiarLoEscrito_data()
    {
        QTest::addColumn<QString>("tecleado");
        QTest::addColumn<int>("indice");
        QTest::addColumn<QString>("alSalir");
        QTest::newRow("una cifra") << "3" << 2 << "3 Marzo";
        QTest::newRow("dos cifras") << "12" << 11 << "12 Diciembre";
        // After "1" the item chosen is "1 Enero", index 0. Were its text put in the field at that
        // point, the "0" would not make "10", which is index 9.
        QTest::newRow("dos cifras, la primera sola es otro") << "10" << 9 << "10 Octubre";
        QTest::newRow("el item entero") << "11 Noviembre" << 10 << "11 Noviembre";
        // "13" names no item, so the index is 0, as it was at "1"; leaving then empties the text.
        QTest::newRow("ningún item") << "13" << 0 << "";
    }
    void unCodigoTecleadoEligeSinCambiarLoEscrito()
    {
        QFETCH(QString, tecleado);
        QFETCH(int, indice);
        QFETCH(QString, alSalir);
        tst_FormularioInterno::frmPruebaFormulario v;
        v.cmbEmpresa->clear();
        const QStringList meses = {"Enero", "Febrero", "Marzo", "Abril", "Mayo", "Junio", "Julio", "Agosto",
                                   "Septiembre", "Octubre", "Noviembre", "Diciembre"};
        for (int m = 0; m < meses.size(); ++m)
            v.cmbEmpresa->addItem(QString::number(m + 1) + u' ' + meses[m]);
        // Filling the cleared combo shows "1 Enero" again, so it is blanked as in the constructor.
        v.cmbEmpresa->setEditText(QString());
        ComboBusqueda::Unir(v.cmbEmpresa, nullptr,
                            {.AlEscribir = ComboBusqueda::Validar::Opcional, .AlSalir = ComboBusqueda::Salida::VaciaSiInvalido});
        QVERIFY(Usuario::Mostrar(&v));
        QVERIFY(Usuario::EscribirSobre(v.cmbEmpresa->lineEdit(), tecleado));
        QCOMPARE(v.cmbEmpresa->currentText(), tecleado);
        QCOMPARE(v.cmbEmpresa->currentIndex(), indice);
        // Clicking another field is the leaving that swaps the typed code for the item's text, "3"
        // for "3 Marzo".
        QVERIFY(Usuario::Clic(v.txtOtro));
        QCOMPARE(v.cmbEmpresa->currentText(), alSalir);
    }

    // The list: a header click picks the searched column, typing searches,
    // Escape first clears the search and then cancels the window.
    void laListaBuscaYEscapeBorraAntesDeVolver()
    {
        tst_FormularioInterno::frmPruebaFormulario v;
        tst_FormularioInterno::LlenarLista(v.grdLista);
        // Typing will search column 1, "Codigo". Nothing is typed into the label: the keys go to
        // the grid and lblBusqueda shows what has been gathered.
        v.Lista->PrepararBusqueda(1);
        tst_FormularioInterno::Mostrar(&v);
        v.grdLista->setFocus();
        QTest::keyClicks(v.grdLista, "ab");
        QCOMPARE(v.lblBusqueda->text(), QStringLiteral("ab"));
        // "ab" matches "ABB" whatever the case, so row 2 alone stays in sight.
        QVERIFY(v.grdLista->RowHidden(1) && !v.grdLista->RowHidden(2) && v.grdLista->RowHidden(3));
        QVERIFY(v.Lista->HayFilaVisible());
        // With a search to clear, Escape stops there: the rows come back and the window stays. The
        // next Escape finds nothing to clear and closes it.
        QTest::keyClick(v.grdLista, Qt::Key_Escape);
        QVERIFY(v.isVisible());
        QCOMPARE(v.lblBusqueda->text(), QString());
        QVERIFY(!v.grdLista->RowHidden(1));
        QTest::keyClick(v.grdLista, Qt::Key_Escape);
        QVERIFY(!v.isVisible());
    }

    void anularSigueLaFilaActiva()
    {
        tst_FormularioInterno::frmPruebaFormulario v;
        tst_FormularioInterno::LlenarLista(v.grdLista);
        QList<bool> pedidos;
        // The handler receives what is asked for: true to annul the active row, false to bring it
        // back.
        v.Lista->ConectarAnular([&](bool anular) { pedidos << anular; });
        v.Lista->RefrescarAnular();
        QCOMPARE(v.cmdAnular->text(), QStringLiteral("An&ular"));
        tst_FormularioInterno::Mostrar(&v);
        // Row 1 comes first so that going to row 2 is a real change of row, which is what must
        // update the button.
        v.grdLista->SetActiveCell(1, 1);
        v.grdLista->SetActiveCell(1, 2);
        // Row 2 has Anulado at "1", so the button offers the opposite action. Its click asks for
        // false, and the one on row 3 asks for true.
        QCOMPARE(v.cmdAnular->text(), QStringLiteral("Ac&tivar"));
        v.cmdAnular->click();
        v.grdLista->SetActiveCell(1, 3);
        QCOMPARE(v.cmdAnular->text(), QStringLiteral("An&ular"));
        v.cmdAnular->click();
        QCOMPARE(pedidos, QList<bool>({false, true}));
        // The column is found by its header text and read in the active row, here row 3.
        QCOMPARE(v.Lista->DatoActivo(QStringLiteral("Codigo")), QStringLiteral("CCC"));
    }

    // Escape presses the shown cancel button; a hidden or disabled one, or
    // a window that keeps Escape, stays open.
    void escapePulsaElBotonCancelar()
    {
        tst_FormularioInterno::frmPruebaFormulario v;
        int vueltas = 0;
        connect(v.cmdVolver, &QPushButton::clicked, this, [&] { ++vueltas; });
        tst_FormularioInterno::Mostrar(&v);
        QCOMPARE(v.BotonCancelar(), v.cmdVolver);
        v.txtOtro->setFocus();
        // A disabled cancel button blocks Escape altogether: the window must not close by some
        // other way.
        v.cmdVolver->setEnabled(false);
        QTest::keyClick(v.txtOtro, Qt::Key_Escape);
        QVERIFY(v.isVisible());
        v.cmdVolver->setEnabled(true);
        // Changed while the window is open, so the option has to be read at each key press and not
        // just once when the window is shown.
        v.Opciones.Escape = Ventana::TeclaEscape::Nada;
        QTest::keyClick(v.txtOtro, Qt::Key_Escape);
        QVERIFY(v.isVisible());
        v.Opciones.Escape = Ventana::TeclaEscape::Cancela;
        QTest::keyClick(v.txtOtro, Qt::Key_Escape);
        // One click in all proves that the two earlier Escapes did not press the button either.
        QCOMPARE(vueltas, 1);
        QVERIFY(!v.isVisible());
    }

    // The picker with picture buttons: Escape first clears its search, then cancels it.
    void escapeEnElSelectorBorraLaBusquedaYLuegoCancela()
    {
        tst_FormularioInterno::frmPruebaFormulario v;
        ComboBusqueda::Unir(v.cmbEmpresa, v.cmdSeleccionarEmpresa, {.Titulo = QStringLiteral("Empresa")});
        QStringList busquedas;
        bool visibleTrasBorrar = false;
        // The script runs inside the click below, while these locals are still alive, so it may
        // capture them by reference.
        Plataforma::GanchoModal::Guionar("frmComboSeleccionarDeGrilla", [&](QWidget* w) {
            auto* picker = static_cast<frmComboSeleccionarDeGrilla*>(w);
            QTest::keyClicks(picker->grdGrillaASeleccionar, "rap");
            busquedas << picker->lblBusqueda->text();
            QTest::keyClick(picker->grdGrillaASeleccionar, Qt::Key_Escape);
            busquedas << picker->lblBusqueda->text();
            // Has to be read between the two Escapes: once click() returns the picker is closed,
            // and its state no longer tells which key closed it.
            visibleTrasBorrar = picker->isVisible();
            QTest::keyClick(picker->grdGrillaASeleccionar, Qt::Key_Escape);
        });
        v.cmbEmpresa->setEditText(QStringLiteral("RPA"));
        v.cmdSeleccionarEmpresa->click();
        QCOMPARE(busquedas, QStringList({"rap", ""}));
        QVERIFY(visibleTrasBorrar);
        // Cancelled: the combo keeps what the user had.
        QCOMPARE(v.cmbEmpresa->currentText(), QStringLiteral("RPA"));
    }

    // A window larger than the work area opens shrunk to it, inside it.
    void laVentanaAbreDentroDelArea_data()
    {
        QTest::addColumn<QSize>("tamano");
        QTest::newRow("chica") << QSize(400, 300);
        QTest::newRow("alta") << QSize(600, 900);
        QTest::newRow("ancha y alta") << QSize(1500, 900);
    }
    void laVentanaAbreDentroDelArea()
    {
        QFETCH(QSize, tamano);
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        // The sizes in the table are chosen for this work area, so a different screen fails here
        // first and not in the checks below.
        QCOMPARE(area.size(), QSize(1366, 768));
        tst_FormularioInterno::frmPruebaFormulario v;
        v.resize(tamano);
        v.show();
        QVERIFY(QTest::qWaitForWindowExposed(&v));
        // frameGeometry counts the title bar and borders, so the whole window has to fit and not
        // just its contents.
        QVERIFY(area.contains(v.frameGeometry()));
        // The 40 added to the height leaves room for the frame. 300 + 40 fits in 768, so "chica"
        // must keep its size; 900 + 40 does not, so "alta" must shrink, and since its width
        // already fits, one smaller side is enough.
        if (area.contains(QRect(QPoint(), tamano + QSize(0, 40))))
            QCOMPARE(v.size(), tamano);
        else
            QVERIFY(v.width() < tamano.width() || v.height() < tamano.height());
    }
};
ZOLM_PRUEBA(PruebaFormulario)
#include "tst_Formulario.moc"
