#include "MenuBotones.h"

#include <QPushButton>
#include <QVariant>

#include "platform/ControlReporte.h"
#include "platform/Modal.h"
#include "ui/FuncionesVarias_Reportes.h"
#include "ui/RegistroVentanas.h"
#include "ui/Ventana.h"

namespace MenuBotones {

void Conectar(QPushButton* boton, Ventana* menu, const char* clase, std::function<void(Ventana&)> preparar)
{
    QObject::connect(boton, &QPushButton::clicked, menu, [menu, clase, preparar = std::move(preparar)] {
        const std::unique_ptr<Ventana> ventana = RegistroVentanas::Crear(clase, menu);
        if (!ventana)
            return;
        if (preparar)
            preparar(*ventana);
        Plataforma::MostrarModal(ventana.get());
    });
}

void DarControlReporte(Ventana& ventana, const char* propiedad)
{
    ventana.Fijar(propiedad, QVariant::fromValue<QObject*>(FuncionesVarias::ControlReportePrograma()));
}

} // namespace MenuBotones
