/*
 * Adds agreed hours, kilometres or both for one pair of stops of a company. The opener first sets
 * the company, the ids and the stop texts, then hands over its own stop combos, which Copiar
 * duplicates here so that the lists are not queried again. Aceptar checks the entry, asks for
 * confirmation and inserts each value above zero with its own procedure. HorasInsertadas and
 * KmInsertados tell the opener what was written, whichever way the dialog was closed.
 */
#include "frmEmpresasHorasKmPactadosAlta.h"

#include <QLabel>
#include <QPushButton>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/CuadroCombo.h"
#include "platform/Mensajes.h"
#include "platform/fpDoubleSingle.h"
#include "platform/fpText.h"
#include "ui/ComboBusqueda.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/NEEDED1.h"
#include "ui/RegistroVentanas.h"

frmEmpresasHorasKmPactadosAlta::frmEmpresasHorasKmPactadosAlta(QWidget* padre)
    : Ventana(padre, QStringLiteral("Alta de Horas y Km Pactados Por Tramo"))
{
    txtEmpresa = Control<QLabel>("txtEmpresa");
    cmbParadaOrigen = Control<CuadroCombo>("cmbParadaOrigen");
    cmbParadaDestino = Control<CuadroCombo>("cmbParadaDestino");
    cmdParadaOrigen = Control<QPushButton>("cmdParadaOrigen");
    cmdParadaDestino = Control<QPushButton>("cmdParadaDestino");
    fpHorasPactadas = Control<fpDoubleSingle>("fpHorasPactadas");
    fpKmsPactados = Control<fpDoubleSingle>("fpKmsPactados");
    // Zero is the starting value and also means "not entered": Aceptar neither accepts two zeros
    // nor inserts a zero. The two decimals match the precision sent to the server.
    for (fpDoubleSingle* campo : {fpHorasPactadas, fpKmsPactados}) {
        campo->SetDecimales(2);
        campo->SetMiles(false);
        campo->SetRango(0, 99999);
        campo->SetValor(0);
    }
    txtComentario = Control<fpText>("txtComentario");
    NEEDED1::ConfigurarTexto(txtComentario, false);
    txtComentario->setMaxLength(200);
    cmdAceptar = Control<QPushButton>("cmdAceptar", QStringLiteral("&Aceptar"));
    cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Cancelar"));
    for (CuadroCombo* c : {cmbParadaOrigen, cmbParadaDestino}) {
        c->setMinimumContentsLength(28);
        c->setToolTip(QStringLiteral("CTRL-S para la selección de Paradas"));
    }
    namespace F = Formulario;
    F::Poner(this, F::Columna({F::Campos({{"Empresa", txtEmpresa},
                                          {"Parada &Origen", F::Fila({F::Control(cmbParadaOrigen).Estira(1), cmdParadaOrigen})},
                                          {"Parada &Destino", F::Fila({F::Control(cmbParadaDestino).Estira(1), cmdParadaDestino})},
                                          {"Horas", F::Fila({fpHorasPactadas, "Kms. pactados", fpKmsPactados, F::Estirar()})},
                                          {"Co&mentario", txtComentario}}),
                               F::Botones({}, {cmdAceptar, cmdCancelar})}));
    const auto unir = [this](CuadroCombo* combo, QPushButton* boton, const QString& titulo) {
        ComboBusqueda::Unir(combo, boton,
                            {.Titulo = titulo, .Ayuda = QStringLiteral("CTRL-S para la selección de Paradas"),
                             .AyudaBoton = QStringLiteral("Selección de empresas(CTRL-S sobre el combo)")});
        // Text that matches no stop is erased on leaving the combo. A blank passes ValidarCombo2
        // and is left for Aceptar to reject.
        connect(combo, &CuadroCombo::LostFocus, this, [this, combo] {
            if (!ValidarCombo2(combo))
                combo->setEditText(QString());
        });
        // Qt runs slots in the order they were connected, so this one follows whatever Unir
        // attached to the same click. The result is ignored: text without a match stays until the
        // combo loses focus.
        connect(boton, &QPushButton::clicked, this, [this, combo] { ValidarCombo2(combo); });
    };
    unir(cmbParadaOrigen, cmdParadaOrigen, QStringLiteral("Parada Origen"));
    unir(cmbParadaDestino, cmdParadaDestino, QStringLiteral("Parada Destino"));
    connect(cmdAceptar, &QPushButton::clicked, this, &frmEmpresasHorasKmPactadosAlta::Aceptar);
    connect(cmdCancelar, &QPushButton::clicked, this, &QWidget::close);
    // The entry typed and not added is lost by leaving.
    VigilarCambios({cmbParadaOrigen, cmbParadaDestino, fpHorasPactadas, fpKmsPactados, txtComentario});
}

// This is the visible name; what Aceptar sends is EmpresaId, which the opener sets separately.
void frmEmpresasHorasKmPactadosAlta::SetEmpresa(const QString& empresa)
{
    m_empresa = empresa;
    txtEmpresa->setText(empresa);
}

// Copies the item data along with the text, since that data is the stop id Aceptar sends. A null
// source gives an empty list, and ValidarCombo2 then selects nothing.
void frmEmpresasHorasKmPactadosAlta::Copiar(const QComboBox* desde, CuadroCombo* hacia, const QString& texto)
{
    hacia->clear();
    for (int i = 0; desde && i < desde->count(); ++i)
        hacia->addItem(desde->itemText(i), desde->itemData(i));
    // Adding the first item made it current. Without this reset a blank texto would leave that
    // first stop as the current index.
    hacia->setCurrentIndex(-1);
    hacia->setEditText(texto);
    ValidarCombo2(hacia);
}

// ParadaOrigen is read at the time of the call, so it has to be set beforehand; the same goes for
// ParadaDestino below.
void frmEmpresasHorasKmPactadosAlta::SetCombosParadaOrigen(const QComboBox* combo) { Copiar(combo, cmbParadaOrigen, ParadaOrigen); }

void frmEmpresasHorasKmPactadosAlta::SetCombosParadaDestino(const QComboBox* combo) { Copiar(combo, cmbParadaDestino, ParadaDestino); }

// Turns typed text into a selected item. Blank text counts as valid, so a caller that needs a stop
// must test for blank itself; an empty list is invalid whatever the text.
bool frmEmpresasHorasKmPactadosAlta::ValidarCombo2(QComboBox* combo)
{
    if (combo->count() == 0)
        return false;
    const QString texto = combo->currentText().trimmed();
    if (texto.isEmpty())
        return true;
    // The code is the text before the first space: "12 Centro" is looked up as "12". Trimming
    // comes first because a leading space would make that part empty.
    const int i = FuncionesVarias::ComboBuscarCodigo(combo, texto.section(QLatin1Char(' '), 0, 0), 1);
    if (i < 0)
        return false;
    combo->setCurrentIndex(i);
    return true;
}

// Checks run from the origin to the destination to the values, and the first one that fails shows
// its message and ends the method. Nothing is written before the user confirms.
void frmEmpresasHorasKmPactadosAlta::Aceptar()
{
    const auto falla = [](const QString& texto, QWidget* foco) {
        FuncionesVarias::MostrarMensaje(texto);
        if (foco->isVisible())
            foco->setFocus();
    };
    // The blank test is needed next to the other two: after the text is erased the index may still
    // point at the former stop, and ValidarCombo2 accepts a blank.
    if (cmbParadaOrigen->currentIndex() < 0 || !ValidarCombo2(cmbParadaOrigen) || cmbParadaOrigen->currentText().trimmed().isEmpty())
        return falla(QStringLiteral("Debe seleccionar una parada de origen"), cmbParadaOrigen);
    if (cmbParadaDestino->currentIndex() < 0 || !ValidarCombo2(cmbParadaDestino) || cmbParadaDestino->currentText().trimmed().isEmpty())
        return falla(QStringLiteral("Debe seleccionar una parada de destino"), cmbParadaDestino);
    // One value is enough: 8 hours with 0 kilometres passes, and just the hours are inserted
    // below.
    if (!(fpHorasPactadas->Valor() > 0) && !(fpKmsPactados->Valor() > 0))
        return falla(QStringLiteral("Se debe seleccionar un valor valido para horas o Km pactados"), fpKmsPactados);
    if (Plataforma::MsgBox(QStringLiteral("Está seguro de dar de alta las horas y km pactados seleccionados?\n"),
                           vb::vbQuestion | vb::vbYesNo, QStringLiteral("Atencion"), this)
        == vb::vbNo)
        return;
    ClsAplicacion& app = *Aplicacion();
    // Both procedures take the same arguments in the same order, so they differ here by name and
    // value. A result of -1 is the failure.
    const auto insertar = [&](const char* procedimiento, double valor) {
        return app.EjecutarSQL(Llamada(QString::fromLatin1(procedimiento))
                                   .Entero(EmpresaId)
                                   .Entero(cmbParadaOrigen->currentData().toLongLong())
                                   .Entero(cmbParadaDestino->currentData().toLongLong())
                                   .Texto(txtComentario->text())
                                   .Numero(valor, 2)
                                   .Entero(UsuarioId)
                                   .Entero(0))
               != -1;
    };
    // What was written counts; after a failure (shown already) the dialog stays, without the value written.
    if (fpHorasPactadas->Valor() > 0) {
        if (!insertar("dbo.Empresas_Paradas_Horas_Pactadas_Insert", fpHorasPactadas->Valor()))
            return;
        HorasInsertadas = true;
        // Back to zero so that a retry does not insert the hours twice. With 8 hours and 120 km,
        // if the kilometres fail, the hours field holds 0, HorasInsertadas is true, and the next
        // Aceptar sends the 120 km alone.
        fpHorasPactadas->SetValor(0);
    }
    if (fpKmsPactados->Valor() > 0) {
        if (!insertar("dbo.Empresas_Paradas_Km_Pactados_Insert", fpKmsPactados->Valor()))
            return;
        KmInsertados = true;
        fpKmsPactados->SetValor(0);
    }
    // Reached when every value above zero was written; a failed insert returns earlier and leaves
    // the dialog open.
    CerrarGuardado();
}

ZOLM_VENTANA(frmEmpresasHorasKmPactadosAlta)

#include "moc_frmEmpresasHorasKmPactadosAlta.cpp"
