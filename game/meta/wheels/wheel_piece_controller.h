// The view of one wheel slice: its picture, its amount, a second label, and the bursts
// it plays when it wins.
#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/template.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace game {

class WheelPieceController : public platform::Component {
  public:
    platform::Ref<platform::Text> TextWheelPiece;     // the amount
    std::vector<platform::Template> particleImages;   // bursts by reward kind
    platform::Ref<platform::Text> m_wheelRewardText;  // the kind's name
    platform::Ref<platform::Image> m_imageIcon;       // the picture

    platform::Ref<platform::Text> GetWheelRewardText() const { return m_wheelRewardText; }
    platform::Ref<platform::Image> GetImageIcon() const { return m_imageIcon; }

    // The picture (an atlas name; none leaves it) and the amount text.
    void InjectTexture(const std::string& wheelPieceSprite, const std::string& amountText);
    // The burst at index, made under the picture at its centre and started; an index
    // without a burst logs a warning and plays nothing.
    void PlayParticle(int index);
};

}  // namespace game
