#pragma once
// The service tools opened as the board opens them: by class name, with a
// caller window that takes the Exito they write.

#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>

#include "platform/Mensajes.h"
#include "platform/Modal.h"
#include "platform/vaSpread.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/RegistroVentanas.h"
#include "ui/Ventana.h"

namespace HerramientasDePrueba {

// The board as the tools see it: a window with Exito, invalid until written.
class Llamador : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QVariant Exito MEMBER Exito)
public:
    Llamador() : Ventana(nullptr, QStringLiteral("Servicios en Venta")) {}
    QVariant Exito;
};

// Shows a tool modally, as the program does, running guion while it is up;
// answers whether the tool was still shown when guion ended.
inline bool Mostrar(Ventana& ventana, const std::function<void(QWidget*)>& guion)
{
    bool abierta = false;
    Plataforma::GanchoModal::Guionar(QString::fromLatin1(ventana.metaObject()->className()), [&abierta, guion](QWidget* w) {
        guion(w);
        abierta = w->isVisible();
    });
    Plataforma::MostrarModal(&ventana);
    return abierta;
}

// A grid column's texts, found by its header.
inline QStringList ColumnaGrilla(const vaSpread* grilla, const QString& titulo)
{
    QString nombre = titulo;
    const int col = FuncionesVarias::GrillaBuscarColumna(grilla, nombre);
    QStringList textos;
    for (int fila = 1; col > 0 && fila <= grilla->MaxRows(); ++fila)
        textos << grilla->GetText(col, fila);
    return textos;
}

} // namespace HerramientasDePrueba
