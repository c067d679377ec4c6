/*
 * Runs the entry of a code and its description, leaving the storing and any extra check to the
 * derived class. Form_Load fills the fields when modifying; Aceptar checks them, calls
 * ValidarPropio and then Grabar, and turns the number returned into closing or a message.
 */
#include "EditorCodigo.h"

#include <QPushButton>

#include "platform/Mensajes.h"
#include "platform/fpText.h"
#include "ui/FuncionesVarias.h"
#include "ui/NEEDED1.h"

EditorCodigo::EditorCodigo(QWidget* padre, const QString& titulo, const Textos& textos)
    : Ventana(padre, titulo), m_textos(textos)
{
    txtCodigo = Control<fpText>("txtCodigo");
    txtCodigo->setMaxLength(m_textos.largoCodigo);
    // In pixels, a fixed margin plus 11 per character: a 3-character code gives 61.
    txtCodigo->setFixedWidth(28 + 11 * m_textos.largoCodigo);
    txtDescripcion = Control<fpText>("txtDescripcion");
    txtDescripcion->setMaxLength(50);
    txtDescripcion->setMinimumWidth(320);
    cmdAceptar = Control<QPushButton>("cmdAceptar", QStringLiteral("&Aceptar"));
    cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Cancelar"));
    connect(cmdAceptar, &QPushButton::clicked, this, &EditorCodigo::Aceptar);
    connect(cmdCancelar, &QPushButton::clicked, this, &QWidget::close);
    // Every field of an entry, the catalogue's own with them, is its work.
    VigilarCambios({this});
}

bool EditorCodigo::Form_Load()
{
    if (TipoOperacion == 1) {
        txtCodigo->setText(Codigo);
        txtCodigo->setEnabled(false);
        txtDescripcion->setText(Descripcion);
    }
    NEEDED1::ConfigurarTexto(txtCodigo, false);
    NEEDED1::ConfigurarTexto(txtDescripcion, false);
    return true;
}

// Only trailing blanks go; leading ones are kept, so "  Norte  " is sent as "  Norte".
QString EditorCodigo::DescripcionAGrabar() const
{
    QString d = txtDescripcion->text();
    while (!d.isEmpty() && d.back().isSpace())
        d.chop(1);
    return d;
}

void EditorCodigo::Aceptar()
{
    const auto atencion = [this](const QString& texto) { Plataforma::MsgBox(texto, vb::vbCritical, QStringLiteral("Atención"), this); };
    if (txtCodigo->text().trimmed().isEmpty()) {
        atencion(QStringLiteral("No hay Código Ingresado"));
        txtCodigo->setFocus();
        return;
    }
    if (txtDescripcion->text().trimmed().isEmpty()) {
        atencion(QStringLiteral("No hay Descripción Ingresada"));
        txtDescripcion->setFocus();
        return;
    }
    if (!ValidarPropio())
        return;
    // An apostrophe in either field is refused, after the derived class's own check and before
    // anything is saved.
    if (txtCodigo->text().contains(QLatin1Char('\'')) || txtDescripcion->text().contains(QLatin1Char('\''))) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Hay caracteres no válidos"));
        return;
    }
    const bool alta = TipoOperacion == 0;
    const int r = Grabar(alta);
    if (r == 0) {
        CerrarGuardado();
        return;
    }
    // Any answer but 0 leaves the window open for another try. A 2 means a repeated code only when
    // adding; when modifying it gets the general message, as -1 does.
    if (r == 1)
        FuncionesVarias::MostrarMensaje(alta ? m_textos.errorAlta : m_textos.errorModificacion);
    else if (r == 2 && alta)
        FuncionesVarias::MostrarMensaje(m_textos.existe);
    else
        FuncionesVarias::MostrarMensaje(QStringLiteral("Error al Grabar los Datos."));
}

#include "moc_EditorCodigo.cpp"
