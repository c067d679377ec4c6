/*
 * Edits the four header texts of a model's international passenger list and hands them to the
 * model editor instead of storing them. Form_Load fills the fields from the database; Aceptar
 * packs them with the company and model into a list and sets it as a property of the window that
 * Editor finds. Cancelar reads that property back to decide between unloading the window and
 * hiding it with the handed-over texts restored. The order of values in LlamadaPendiente is
 * therefore shared with Cancelar.
 */
#include "frmModelosPasajeroIntCab.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/fpText.h"
#include "ui/EstiloNegrita.h"
#include "ui/Formulario.h"
#include "ui/NEEDED1.h"
#include "ui/RegistroVentanas.h"

namespace {
namespace frmModelosPasajeroIntCabInterno {

constexpr const char* kEditor = "frmModelosABM4";
// Looked up by name at run time, so it must match the property the editor declares.
constexpr const char* kPropiedadEditor = "ModeloPasajeroIntCabecera";
// The size that marks a call as pending; a list of another size, such as the empty one Pendiente
// gives without an editor, counts as none.
constexpr qsizetype kValores = 6;

} // namespace frmModelosPasajeroIntCabInterno
} // namespace

frmModelosPasajeroIntCab::frmModelosPasajeroIntCab(QWidget* padre)
    : Ventana(padre, QStringLiteral("Modelo Pasajeros Internacional Encabezado"))
{
    fraModelo = Control<QGroupBox>("fraModelo");
    lblEmpresa = Control<QLabel>("lblEmpresa");
    lblServicio = Control<QLabel>("lblServicio");
    EstiloNegrita::Fijar(lblEmpresa);
    EstiloNegrita::Fijar(lblServicio);
    fpSalidaDe = Control<fpText>("fpSalidaDe");
    fpEntradaA = Control<fpText>("fpEntradaA");
    fpPor = Control<fpText>("fpPor");
    fpConsignadoA = Control<fpText>("fpConsignadoA");
    // The length limit also picks the width: 40 characters give a minimum of 300, 90 give 560.
    for (auto [campo, largo] : {std::pair{fpSalidaDe, 40}, {fpEntradaA, 40}, {fpPor, 90}, {fpConsignadoA, 90}}) {
        NEEDED1::ConfigurarTexto(campo, false);
        campo->setMaxLength(largo);
        campo->setMinimumWidth(largo > 40 ? 560 : 300);
    }
    cmdAceptar = Control<QPushButton>("cmdAceptar", QStringLiteral("&Aceptar"));
    cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Cancelar"));

    namespace F = Formulario;
    F::Poner(fraModelo, F::Fila({"Empresa", lblEmpresa, F::Espacio(24), "Servicio", lblServicio, F::Estirar()}));
    F::Poner(this, F::Columna({fraModelo,
                               F::Campos({{"Salida de", F::Control(fpSalidaDe).Alinea(Qt::AlignLeft)},
                                          {"Entrada a", F::Control(fpEntradaA).Alinea(Qt::AlignLeft)},
                                          {"Pasando Por", fpPor},
                                          {"Consignado A", fpConsignadoA}}),
                               F::Botones({}, {cmdAceptar, cmdCancelar})}));

    connect(cmdAceptar, &QPushButton::clicked, this, &frmModelosPasajeroIntCab::Aceptar);
    connect(cmdCancelar, &QPushButton::clicked, this, &frmModelosPasajeroIntCab::Cancelar);
    // The header's texts until they are handed to the model editor.
    VigilarCambios({fpSalidaDe, fpEntradaA, fpPor, fpConsignadoA});
}

bool frmModelosPasajeroIntCab::Form_Load()
{
    lblEmpresa->setText(Empresa);
    lblServicio->setText(Servicio);
    // Operations other than 0 and 1 are sent as an empty text.
    const QString modo = TipoOperacion == 0   ? QStringLiteral("0")
                         : TipoOperacion == 1 ? QStringLiteral("1")
                                              : QString();
    ClsAplicacion* app = Aplicacion();
    // When the query finds nothing, the four fields keep what they held.
    if (app->ConsultarSQL(Llamada(QStringLiteral("Modelos_PasajerosInt_Cabecera_Carga")).Texto(Empresa).Texto(Servicio).Texto(modo))) {
        fpSalidaDe->setText(app->Campo(QStringLiteral("SalidaDe")));
        fpEntradaA->setText(app->Campo(QStringLiteral("EntradaA")));
        fpPor->setText(app->Campo(QStringLiteral("Por")));
        fpConsignadoA->setText(app->Campo(QStringLiteral("ConsignadoA")));
    }
    return true;
}

QStringList frmModelosPasajeroIntCab::LlamadaPendiente() const
{
    // Cancelar restores the texts from positions 2 to 5, so a change of order or count here must
    // be made there and in kValores as well.
    return {Empresa, Servicio, fpSalidaDe->text(), fpEntradaA->text(), fpPor->text(), fpConsignadoA->text()};
}

// Tries the caller first, then the registered live instance, then the open top-level windows. The
// caller is accepted by the property it declares, not by its class.
Ventana* frmModelosPasajeroIntCab::Editor() const
{
    namespace I = frmModelosPasajeroIntCabInterno;
    if (Ventana* llamador = Llamador(); llamador && llamador->metaObject()->indexOfProperty(I::kPropiedadEditor) >= 0)
        return llamador;
    if (Ventana* editor = Ventana::InstanciaViva(I::kEditor))
        return editor;
    // An editor opened as a window of its own: the one shown, else any.
    Ventana* oculto = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* v = qobject_cast<Ventana*>(w); v && v->inherits(I::kEditor)) {
            if (v->isVisible())
                return v;
            // Remembers the first hidden editor, and goes on looking for a visible one, which is
            // preferred.
            oculto = oculto ? oculto : v;
        }
    return oculto;
}

QStringList frmModelosPasajeroIntCab::Pendiente() const
{
    const Ventana* editor = Editor();
    return editor ? editor->Leer(frmModelosPasajeroIntCabInterno::kPropiedadEditor).toStringList() : QStringList();
}

void frmModelosPasajeroIntCab::Aceptar()
{
    if (Ventana* editor = Editor())
        editor->Fijar(frmModelosPasajeroIntCabInterno::kPropiedadEditor, LlamadaPendiente());
    // The texts now belong to the editor, so the watch on changes is reset before the window
    // hides.
    CambiosGuardados();
    hide();
}

// With a call pending the window stays, showing the texts the call sends;
// otherwise it goes, and the next opening loads the stored header again.
void frmModelosPasajeroIntCab::Cancelar()
{
    if (!PuedeSalir())
        return;
    const QStringList pendiente = Pendiente();
    // Nothing was handed over, so there are no texts to keep and the window can be unloaded.
    if (pendiente.size() != frmModelosPasajeroIntCabInterno::kValores) {
        Descargar();
        return;
    }
    fpSalidaDe->setText(pendiente.at(2));
    fpEntradaA->setText(pendiente.at(3));
    fpPor->setText(pendiente.at(4));
    fpConsignadoA->setText(pendiente.at(5));
    hide();
}

// Closing from the title bar takes the same path as the cancel button, so a pending call gets its
// texts back in the fields. If leaving is refused, the event is ignored and the window stays open.
void frmModelosPasajeroIntCab::closeEvent(QCloseEvent* evento)
{
    if (!PuedeSalir()) {
        evento->ignore();
        return;
    }
    evento->accept();
    Cancelar();
}

ZOLM_VENTANA(frmModelosPasajeroIntCab)

#include "moc_frmModelosPasajeroIntCab.cpp"
