/*
 * Builds a small prompt with two exclusive options and hides itself on either button, leaving the
 * answer in m_cancel and the radio buttons. Design must run after the caller sets the agency and
 * stop, since only it copies them to the labels.
 */
#include "frmModelosButacasFijastipo.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "ui/EstiloNegrita.h"
#include "ui/Formulario.h"
#include "ui/RegistroVentanas.h"

frmModelosButacasFijastipo::frmModelosButacasFijastipo(QWidget* padre)
    : Ventana(padre, QStringLiteral("Tipo de stock de Butaca Fija"))
{
    fraDatos = Control<QGroupBox>("fraDatos");
    lblAgencia = Control<QLabel>("lblAgencia");
    lblParada = Control<QLabel>("lblParada");
    EstiloNegrita::Fijar(lblAgencia);
    EstiloNegrita::Fijar(lblParada);
    optTipo[0] = Control<QRadioButton>("optTipo", QStringLiteral("Todo el servicio"));
    optTipo[1] = Control<QRadioButton>("optTipo", QStringLiteral("A partir de la parada asociada"));
    for (int i = 0; i < 2; ++i)
        optTipo[i]->setProperty("Index", i);
    // Starting with the first option checked makes Tipo return 1 until the user changes it.
    optTipo[0]->setChecked(true);
    cmdAceptar = Control<QPushButton>("cmdAceptar", QStringLiteral("&Aceptar"));
    cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Cancelar"));

    namespace F = Formulario;
    F::Poner(fraDatos, F::Campos({{"Agencia", lblAgencia}, {"Parada Asociada", lblParada}}));
    F::Poner(this, F::Columna({fraDatos, optTipo[0], optTipo[1], F::Botones({}, {cmdAceptar, cmdCancelar})}));
    setMinimumWidth(380);

    connect(cmdAceptar, &QPushButton::clicked, this, [this] {
        m_cancel = false;
        // Hiding rather than destroying the window lets the caller still read Cancel and Tipo.
        hide();
    });
    connect(cmdCancelar, &QPushButton::clicked, this, [this] {
        m_cancel = true;
        hide();
    });
    // A prompt: its caller holds the work.
    NoSonCambios({this});
}

bool frmModelosButacasFijastipo::Design()
{
    lblAgencia->setText(Agencia);
    lblParada->setText(Parada);
    return true;
}

qint32 frmModelosButacasFijastipo::Tipo() const { return optTipo[0]->isChecked() ? 1 : 2; }

void frmModelosButacasFijastipo::reject()
{
    // m_cancel starts false, so without this line leaving by Escape would read as an acceptance.
    m_cancel = true;
    Ventana::reject();
}

ZOLM_VENTANA(frmModelosButacasFijastipo)

#include "moc_frmModelosButacasFijastipo.cpp"
